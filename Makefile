# SPDX-FileCopyrightText: 2026 Velmoth developers
# SPDX-License-Identifier: MIT
# Thin wrapper around CMake; every target first installs the Debian packages it needs and misses
# (the lists are in debian-packages/). Without apt and dpkg it says so and builds with what is
# installed.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

# The build prints the compiler's words and the tests' names, not make's changes of directory.
MAKEFLAGS += --no-print-directory

FUZZ_SECONDS ?= 60
START_UP_ROUNDS ?= 20
FUZZ_TARGETS := number_parser rules_sequence fast_fight

install_packages = ./tools/install-packages $(addprefix debian-packages/,$(1))
# Our own builds treat warnings as errors; a plain cmake build, a packager's, does not. They are
# laid out as the .deb installs them: the game in /usr/games, as Debian policy asks.
configure = cmake -S . -B $(1) -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_INSTALL_PREFIX=/usr \
	-DCMAKE_INSTALL_BINDIR=games

.PHONY: all build test run package bench sanitize fuzz windows test-windows clean

all: build

build:
	@$(call install_packages,build)
	@$(call configure,$(BUILD_DIR)) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/app/velmoth

# Builds $(BUILD_DIR)/velmoth_<version>_<arch>.deb; its file times are those of the last commit.
package: build
	@$(call install_packages,package)
	@cmake --build $(BUILD_DIR) --target package

test:
	@$(call install_packages,build package test)
	@$(call configure,$(BUILD_DIR)) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer; the checks of the
# .deb and of the hardened binary belong to the optimised build only.
sanitize:
	@$(call install_packages,build package test)
	@$(call configure,$(BUILD_DIR)-sanitize) -DCMAKE_BUILD_TYPE=Debug -DVELMOTH_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD_DIR)-sanitize -j $(JOBS)
	@ctest --test-dir $(BUILD_DIR)-sanitize --output-on-failure -j $(JOBS) --label-exclude release

# A short run of each fuzz target; new inputs go to the build tree, the seeds stay as committed.
# Optimised, but with the contract asserts live.
fuzz:
	@$(call install_packages,build fuzz)
	@$(call configure,$(BUILD_DIR)-fuzz) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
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

# Benchmarks are measured optimised, in a build directory of their own.
bench:
	@$(call install_packages,build bench)
	@$(call configure,$(BUILD_DIR)-release) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DBUILD_TESTING=OFF -DVELMOTH_BENCHMARKS=ON >/dev/null
	@cmake --build $(BUILD_DIR)-release -j $(JOBS) --target fast_fight_bench flee_click_bench \
		velmoth stock_window start_up_bench paste_bench paste_memory_bench
	@$(BUILD_DIR)-release/bench/fast_fight_bench
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)-release/bench/flee_click_bench
	@bench/start_up_on_xvfb.sh $(BUILD_DIR)-release/bench/start_up_bench $(START_UP_ROUNDS) \
		$(BUILD_DIR)-release/app/velmoth $(BUILD_DIR)-release/bench/stock_window
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)-release/bench/paste_bench
	@QT_QPA_PLATFORM=offscreen $(BUILD_DIR)-release/bench/paste_memory_bench

# Windows: Qt's base module cross-built once per machine from Debian's source (a cache outside the
# clone, tools/windows/build-qt says where), then the game against it with MinGW-w64. The tests
# run under wine.
WINDOWS_DIR ?= build-windows
configure_windows = qt=$$(JOBS=$(JOBS) tools/windows/build-qt) && \
	cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	-DVELMOTH_QT_WINDOWS="$$qt" -DQT_HOST_PATH=/usr \
	-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
	-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_BUILD_TYPE=Release

# Writes $(WINDOWS_DIR)/velmoth-<version>-windows-x86_64.zip.
windows:
	@$(call install_packages,build windows)
	@$(configure_windows) -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(WINDOWS_DIR) -j $(JOBS) --target windows_zip

test-windows:
	@$(call install_packages,build windows)
	@$(configure_windows) -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(WINDOWS_DIR) -j $(JOBS) --target all windows_zip
	@ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(BUILD_DIR)-release $(BUILD_DIR)-sanitize $(BUILD_DIR)-fuzz $(WINDOWS_DIR)
