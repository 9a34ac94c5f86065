# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README, and the slower extras.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE   ?= cmake
GEN     ?= -G Ninja

.PHONY: all setup setup-package setup-test configure build run test bench sanitize fuzz e2e package format clean
# apt takes one lock: the set-ups run one after the other even under make -j.
.NOTPARALLEL:

all: build

# What building and running need; setup-package adds the tools that build the package,
# setup-test those and the tools of the tests.
setup:
	@bash build-aux/setup-debian.sh run

setup-package:
	@bash build-aux/setup-debian.sh package

setup-test:
	@bash build-aux/setup-debian.sh test

configure: setup
	@$(CMAKE) -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@$(CMAKE) --build $(BUILD) -j $(JOBS)

run: configure
	@$(CMAKE) --build $(BUILD) -j $(JOBS) --target talvinor
	@$(BUILD)/src/app/talvinor

test: setup-test build
	@QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

bench: setup-test
	@$(CMAKE) -S . -B $(BUILD)-bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DTALVINOR_TESTS=OFF > /dev/null
	@$(CMAKE) --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bench/*/talvinor-bench-*; do [ -f "$$b" ] && [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done; true

sanitize: setup-test
	@$(CMAKE) -S . -B $(BUILD)-sanitize $(GEN) -DCMAKE_BUILD_TYPE=Debug -DTALVINOR_SANITIZE=ON -DTALVINOR_BENCH=OFF > /dev/null
	@$(CMAKE) --build $(BUILD)-sanitize -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --test-dir $(BUILD)-sanitize --output-on-failure --no-tests=error -j $(JOBS)

fuzz: setup-test
	@CXX=clang++ $(CMAKE) -S . -B $(BUILD)-fuzz $(GEN) -DCMAKE_BUILD_TYPE=Debug -DTALVINOR_FUZZ=ON \
		-DTALVINOR_WITH_QT=OFF -DTALVINOR_TESTS=OFF -DTALVINOR_BENCH=OFF > /dev/null
	@$(CMAKE) --build $(BUILD)-fuzz -j $(JOBS)
	@# New inputs go to a work corpus in the build folder; the kept corpus (fuzz/corpus) is read.
	@for f in $(BUILD)-fuzz/fuzz/talvinor-fuzz-*; do [ -f "$$f" ] && [ -x "$$f" ] || continue; \
		name=$$(basename $$f | sed 's/talvinor-fuzz-//'); mkdir -p $(BUILD)-fuzz/corpus/$$name; \
		(cd $(BUILD)-fuzz && "$$OLDPWD/$$f" -max_total_time=$${FUZZ_SECONDS:-60} \
			-workers=$${FUZZ_JOBS:-1} -jobs=$${FUZZ_JOBS:-1} corpus/$$name "$$OLDPWD/fuzz/corpus/$$name"); \
	done; true

e2e: setup-test build
	@ctest --test-dir $(BUILD) --output-on-failure -L e2e

# The Debian package, built by dpkg-buildpackage from a copy of the sources in $(BUILD), where
# it lands: talvinor_VERSION-1_ARCH.deb.
package: setup-package
	@bash packaging/build-package.sh $(BUILD) $(JOBS)

format: setup-test
	@find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize $(BUILD)-fuzz
