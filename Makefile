# Thin wrapper around CMake; every target first installs missing Debian packages.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all packages configure build test run bench clean

all: build

packages:
	@./tools/install-packages

configure: packages
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Benchmarks are measured optimised, in a build directory of their own.
bench: packages
	@cmake -S . -B $(BUILD_DIR)-release -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
	@cmake --build $(BUILD_DIR)-release -j $(JOBS) --target fast_fight_bench
	@$(BUILD_DIR)-release/bench/fast_fight_bench

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-release
