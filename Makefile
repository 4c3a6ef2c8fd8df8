# Every target installs the packages that are missing and builds what it needs.

PYTHON ?= /usr/bin/python3
RUN = PYTHONPATH=$(CURDIR)/build/python $(PYTHON)
# CMake would keep the headers of the interpreter that it was given last.
CONFIGURE = cmake -U '_Python3*' -DPython3_EXECUTABLE=$(PYTHON) --log-level=WARNING
SOURCES = $(shell find quarvel quarvel-engine tests benchmarks -name '*.[ch]pp')

# The interpreter is not built with the sanitizers, and never frees all that it holds. Their
# stack frames are several times the size of ordinary ones.
SANITIZED = ulimit -s 65536 && \
            LD_PRELOAD="$(CURDIR)/build/sanitize/libthrowing-new.so \
                        $(shell $(CXX) -print-file-name=libasan.so) libstdc++.so.6" \
            ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:verify_asan_link_order=0 \
            PYTHONPATH=$(CURDIR)/build/sanitize/python $(PYTHON)

.PHONY: build test example bench sanitize reference tidy format check-format packages clean

build: packages
	$(CONFIGURE) --preset release
	cmake --build --preset release

test: build
	build/engine-tests --gtest_brief=1
	$(RUN) -m pytest

example: build
	mkdir -p build/examples
	cd build/examples && $(RUN) $(CURDIR)/examples/scenarios.py

bench: build
	$(RUN) benchmarks/run.py

sanitize: packages
	$(CONFIGURE) --preset sanitize
	cmake --build --preset sanitize --target _quarvel engine-tests throwing-new
	build/sanitize/engine-tests --gtest_brief=1
	$(SANITIZED) -m pytest --capture=sys

reference: build
	$(RUN) scripts/reference.py > docs/reference.md

tidy: build
	run-clang-tidy -quiet -p build '/(quarvel-engine|quarvel/support)/.*\.cpp$$'

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages

clean:
	rm -rf build _skbuild
