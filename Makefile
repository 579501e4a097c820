# The two commands of the README, and a few more for developers:
#   make run            build and start the program
#   make test           build and run the whole suite through CTest
#   make test-sanitize  the same under AddressSanitizer and UBSan
#   make bench          build and run the benchmarks
#   make format         format the sources with clang-format
#   make format-check   fail when a source is not formatted as .clang-format says
#   make fuzz           fuzz the document loader for FUZZ_SECONDS (clang, libFuzzer)
#   make package        build the Debian package ozmira_<version>_<arch>.deb
#   make package-check  check it: desktop-file-validate, appstreamcli, lintian
# Each first installs any missing system packages (scripts/install-deps).

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
# How long `make fuzz` runs, and which harness (document_fuzz, stdfile_fuzz,
# pdf_fuzz).
FUZZ_SECONDS ?= 60
FUZZ_TARGET ?= document_fuzz
# 0 picks a new random seed each run; CI fixes one so that its run repeats.
FUZZ_SEED ?= 0
# document_fuzz's bounded mode for long campaigns: loans of more payments than
# this (or solved for their number of payments) are loaded but not
# calculated; empty calculates every loan. The same for pdf_fuzz's printouts.
FUZZ_MOST_PAYMENTS ?=
# And each solver search of a calculated loan stops after about this many
# trial schedules, keeping its best value; empty lets it run to the end.
FUZZ_MOST_TRIALS ?=
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
# The clang-format of the installed clang (scripts/install-deps installs it):
# another version formats the same file differently.
CLANG_MAJOR := $(shell clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
CLANG_FORMAT ?= $(if $(CLANG_MAJOR),clang-format-$(CLANG_MAJOR),clang-format)

.PHONY: all deps build build-sanitize test test-sanitize bench run format format-check fuzz \
  package package-check clean

all: build

deps:
	@scripts/install-deps

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

$(SANITIZE_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(SANITIZE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug \
	  -DOZMIRA_SANITIZE=ON -DOZMIRA_BUILD_BENCH=OFF

build-sanitize: deps $(SANITIZE_DIR)/CMakeCache.txt
	cmake --build $(SANITIZE_DIR) -j $(JOBS)

test-sanitize: build-sanitize
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan-suppressions.txt \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

run: build
	$(BUILD_DIR)/bin/ozmira

# The package is made from the build of `make test`, installed under /usr
# and stripped by CPack (packaging/CMakeLists.txt).
package: build
	rm -f $(BUILD_DIR)/ozmira_*.deb
	cmake --build $(BUILD_DIR) --target package

package-check: package
	scripts/check-package $(BUILD_DIR)/ozmira_*.deb

format: deps
	@git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) -i

# Lists every line that differs and fails; `make format` mends them.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) --dry-run --Werror

# The harnesses run on a fresh copy of the seed corpus (the example documents,
# the manual's examples and tests/fuzz/corpus), so what a run adds stays in
# $(FUZZ_DIR). A finding
# is written to $(FUZZ_DIR)/crash-* (or leak-*, timeout-*) and fails the run;
# rerun one with $(FUZZ_DIR)/tests/fuzz/$(FUZZ_TARGET) FILE.
$(FUZZ_DIR)/CMakeCache.txt: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DOZMIRA_BUILD_FUZZ=ON -DOZMIRA_SANITIZE=OFF -DOZMIRA_BUILD_UI=OFF \
	  -DOZMIRA_BUILD_TESTS=OFF -DOZMIRA_BUILD_BENCH=OFF

fuzz: deps $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGET)
	rm -rf $(FUZZ_DIR)/corpus && mkdir -p $(FUZZ_DIR)/corpus
	cp resources/examples/*.ozp resources/help/examples/*.ozp tests/fuzz/corpus/* $(FUZZ_DIR)/corpus/
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan-suppressions.txt \
	  OZMIRA_FUZZ_MOST_PAYMENTS=$(FUZZ_MOST_PAYMENTS) OZMIRA_FUZZ_MOST_TRIALS=$(FUZZ_MOST_TRIALS) \
	  $(FUZZ_DIR)/tests/fuzz/$(FUZZ_TARGET) -max_total_time=$(FUZZ_SECONDS) -seed=$(FUZZ_SEED) -timeout=60 \
	  -max_len=8192 -dict=tests/fuzz/document.dict -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
