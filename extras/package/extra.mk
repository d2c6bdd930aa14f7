# SPDX-License-Identifier: MIT-0
# The .deb and the .tar.gz of the release build (extras/package/README.md).

SHELL_SCRIPTS += extras/package/check-deb

.PHONY: package package-check

# The release program's preset, in a folder of its own that installs under /usr, as a .deb
# does.
package:
	tools/ensure-packages $(NEEDS_BUILD) dpkg-deb=dpkg gzip=gzip
	cmake --preset program -B build/package -DCMAKE_INSTALL_PREFIX=/usr --log-level=NOTICE
	cmake --build build/package --parallel $(JOBS)
	rm -f build/package/*.deb build/package/*.tar.gz
	cd build/package && cpack

package-check: package
	tools/ensure-packages lintian=lintian dpkg-deb=dpkg
	extras/package/check-deb build/package
ci-extras: package-check
