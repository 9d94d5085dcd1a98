# make run   - install what is missing, build (Release) and start Velmora
# make test  - install what is missing, build and run every test
# make bench - build and run the benchmarks
# make check-sanitize - build into build-asan/ with AddressSanitizer and
#              UndefinedBehaviorSanitizer and run every test there
# make fuzz  - build the fuzz targets with clang 16 and libFuzzer into
#              build-fuzz/ and run each for FUZZ_SECONDS (default 60)
# make format - lay out src/, tests/, bench/ and fuzz/ as .clang-format says
# make check-format - fail on any file there that .clang-format would change
# make check-layers - fail on an include across the layers, or a connect of
#              our own code that does not go through Command()
# make lint  - build, then clang-tidy (.clang-tidy) and clazy (scripts/lint.sh) over src/
# make check - the three checks above
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = project_file settings csv sidecar

.PHONY: all deps configure build run test bench check-sanitize fuzz format check-format check-layers lint check clean

all: build

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/velmora

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Window benchmarks draw offscreen unless QT_QPA_PLATFORM says otherwise;
# bench/startup.sh starts an X server of its own. The figures go into
# $(BUILD)/bench-results/, and bench/summary.sh ends with them against
# their goals.
bench: build
	@set -e; results=$(BUILD)/bench-results; rm -rf $$results; mkdir -p $$results; \
	for b in $(BUILD)/bench/*_bench; do echo "== $$b"; \
	  QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $$b | tee $$results/$$(basename $$b).txt; done; \
	for s in bench/*.sh; do case $$s in */summary.sh) continue ;; esac; echo "== $$s"; \
	  BUILD=$(BUILD) BENCH_RESULTS=$$results/figures.tsv bash $$s; done; \
	bash bench/summary.sh $$results

check-sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

fuzz:
	bash scripts/install-deps.sh clang-16 libclang-rt-16-dev llvm-16
	CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DVELMORA_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t; echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp \
	  build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=build-fuzz/ \
	    build-fuzz/corpus/$$t fuzz/corpus/$$t; done

FORMATTED = find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0

format: deps
	$(FORMATTED) | xargs -0 clang-format -i

check-format: deps
	$(FORMATTED) | xargs -0 clang-format --dry-run --Werror
	@echo "format ok"

check-layers:
	bash tests/check_layers.sh src

lint: build
	JOBS=$(JOBS) bash scripts/lint.sh $(BUILD)

check: check-format check-layers lint

clean:
	rm -rf $(BUILD) build-asan build-fuzz
