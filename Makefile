# Every target installs the packages that are missing and builds what it needs.

PYTHON ?= /usr/bin/python3
RUN = PYTHONPATH=$(CURDIR)/build/python $(PYTHON)
SOURCES = $(shell find quarvel quarvel-engine tests benchmarks -name '*.[ch]pp')

.PHONY: build test example bench format check-format packages clean

build: packages
	cmake --preset release -DPython3_EXECUTABLE=$(PYTHON) --log-level=WARNING
	cmake --build --preset release

test: build
	build/engine-tests --gtest_brief=1
	$(RUN) -m pytest

example: build
	mkdir -p build/examples
	cd build/examples && $(RUN) $(CURDIR)/examples/scenarios.py

bench: build
	$(RUN) benchmarks/run.py

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

packages:
	@scripts/install-packages

clean:
	rm -rf build
