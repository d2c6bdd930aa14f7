# SPDX-License-Identifier: MIT-0
# The template's own checks (extras/template-checks/README.md): the documents' guides,
# followed literally in copies of the tree. Each copy builds the release preset and runs
# ctest itself, so the checks need what those need.

NEEDS_TEMPLATE_CHECKS = python3=python3 git=git $(NEEDS_BUILD) \
                        /usr/include/gtest/gtest.h=libgtest-dev /usr/include/gmock/gmock.h=libgmock-dev

.PHONY: recipe extras-check

recipe:
	$(call ensure,$(NEEDS_TEMPLATE_CHECKS))
	extras/template-checks/check-template recipe

extras-check:
	$(call ensure,$(NEEDS_TEMPLATE_CHECKS))
	extras/template-checks/check-template extras
CI_EXTRAS += recipe extras-check
