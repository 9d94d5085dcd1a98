# make run   - install what is missing, build (Release) and start Velmora
# make test  - install what is missing, build and run every test
# make bench - build and run the benchmarks
# make check-sanitize - build into build-asan/ with AddressSanitizer and
#              UndefinedBehaviorSanitizer and run every test there
# make format - lay out src/, tests/ and bench/ as .clang-format says
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench check-sanitize format clean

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

bench: build
	@set -e; for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	@set -e; for s in bench/*.sh; do [ -e "$$s" ] || continue; echo "== $$s"; BUILD=$(BUILD) bash $$s; done

check-sanitize: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

format: deps
	find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD) build-asan
