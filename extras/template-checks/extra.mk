# SPDX-License-Identifier: MIT-0
# The template's own checks (extras/template-checks/README.md): the documents' guides,
# followed literally in copies of the tree.

.PHONY: recipe extras-check

recipe:
	tools/ensure-packages python3=python3 git=git
	extras/template-checks/check-template recipe

extras-check:
	tools/ensure-packages python3=python3 git=git
	extras/template-checks/check-template extras
ci-extras: recipe extras-check
