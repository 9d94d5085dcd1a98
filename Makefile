# make run   - install what is missing, build (Release) and start Velmora
# make test  - install what is missing, build and run every test
# make bench - build and run the benchmarks
# make check-sanitize - build into build-asan/ with AddressSanitizer and
#              UndefinedBehaviorSanitizer and run every test there
BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench check-sanitize clean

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

clean:
	rm -rf $(BUILD) build-asan
