# Front door only: the build graph lives in CMake, the tests in ctest.
PRESET ?= default
JOBS ?= $(shell nproc)
# A Node.js that scripts/provide-tools fetched (when the system's is too old) serves every step.
export PATH := $(CURDIR)/.tools/node/bin:$(PATH)

.PHONY: all deps configure build test run bench fuzz package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

# Tavren's own lines only: the build speaks up when it fails.
run: configure
	@log=build/$(PRESET)/run-build.log; \
	  cmake --build --preset $(PRESET) >"$$log" 2>&1 || { cat "$$log"; exit 1; }
	@scripts/run build/$(PRESET)

bench: build
	@cmake --build --preset $(PRESET) --target bench

# Every libFuzzer target for FUZZ_SECONDS each (clang, ASan + UBSan), in build/fuzz.
FUZZ_SECONDS ?= 180
fuzz: deps
	@cmake --preset fuzz -DTAVREN_FUZZ_SECONDS=$(FUZZ_SECONDS) >/dev/null
	@cmake --build --preset fuzz --target fuzz

package: build
	@cd build/$(PRESET) && cpack -G DEB --config CPackConfig.cmake >/dev/null
	@echo "package: $$(ls build/$(PRESET)/package/*.deb)"

clean:
	rm -rf build
