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

# Made at the time of the last commit, as a distribution makes its packages at its changelog's,
# then made again: the same SOURCE_DATE_EPOCH must give the same bytes.
package-check: export SOURCE_DATE_EPOCH = $(shell git log -1 --format=%ct 2>/dev/null || echo 1)
package-check: package
	tools/ensure-packages lintian=lintian dpkg-deb=dpkg
	extras/package/check-deb build/package
	cd build/package && sha256sum *.deb *.tar.gz >first.sha256 && cpack >/dev/null && \
	    sha256sum --check --quiet first.sha256 || { echo "package-check: not reproducible" >&2; exit 1; }
CI_EXTRAS += package-check
