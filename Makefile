# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Thin wrapper around CMake; every target first installs missing Debian packages.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60
FUZZ_TARGETS := number_parser rules_sequence fast_fight

.PHONY: all packages configure build test run package bench sanitize fuzz clean

all: build

packages:
	@./tools/install-packages

configure: packages
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The unit tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: packages
	@cmake -S . -B $(BUILD_DIR)-sanitize -DCMAKE_BUILD_TYPE=Debug -DVELMOTH_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD_DIR)-sanitize -j $(JOBS)
	@ctest --test-dir $(BUILD_DIR)-sanitize --output-on-failure -j $(JOBS)

# A short run of each fuzz target; new inputs go to the build tree, the seeds stay as committed.
# Optimised, but with the contract asserts live.
fuzz: packages
	@cmake -S . -B $(BUILD_DIR)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DCMAKE_CXX_COMPILER=clang++ -DVELMOTH_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_DIR)-fuzz -j $(JOBS)
	@for target in $(FUZZ_TARGETS); do \
	    mkdir -p $(BUILD_DIR)-fuzz/corpus/$$target && \
	    echo "fuzzing $$target for $(FUZZ_SECONDS) s" && \
	    $(BUILD_DIR)-fuzz/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	        -print_final_stats=1 -artifact_prefix=$(BUILD_DIR)-fuzz/ \
	        $(BUILD_DIR)-fuzz/corpus/$$target fuzz/corpus/$$target 2>$(BUILD_DIR)-fuzz/$$target.log || \
	    { tail -40 $(BUILD_DIR)-fuzz/$$target.log; exit 1; }; \
	    grep -E 'stat::number_of_executed_units|Done' $(BUILD_DIR)-fuzz/$$target.log; \
	done

run: build
	@$(BUILD_DIR)/app/velmoth

# Builds $(BUILD_DIR)/velmoth_<version>_<arch>.deb.
package: build
	@cmake --build $(BUILD_DIR) --target package

# Benchmarks are measured optimised, in a build directory of their own.
bench: packages
	@cmake -S . -B $(BUILD_DIR)-release -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
	@cmake --build $(BUILD_DIR)-release -j $(JOBS) --target fast_fight_bench
	@$(BUILD_DIR)-release/bench/fast_fight_bench

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-release $(BUILD_DIR)-sanitize $(BUILD_DIR)-fuzz
