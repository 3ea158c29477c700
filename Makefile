# Two commands do all set-up on a fresh Debian machine (as root):
#   make run    installs what is missing, builds, runs the host on the sample planning
#   make test   installs what is missing, builds, runs the whole test suite
BUILD ?= build
JOBS ?= $(shell nproc)
# The bundled samples: examples/<name>_planning.json with examples/<name>_catalog.sql.
# `make run PLANNING=... CATALOG=...` runs one planning of your own instead.
SAMPLES ?= sample row beds companion elements chests corner modular sliding kranzled cornerrow freeplate
DEBS = g++ cmake make libsqlite3-dev nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev

.PHONY: deps configure build run test test-sanitize fuzz bench bench-smoke format-deps format format-check clean

deps:
	@missing=""; for p in $(DEBS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then echo "installing:$$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; fi

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
ifdef PLANNING
	./$(BUILD)/brakvel-host --plugin ./$(BUILD)/libbrakvel_da.so --catalog $(CATALOG) $(PLANNING)
else
	@for s in $(SAMPLES); do \
	  echo "==== examples/$${s}_planning.json"; \
	  ./$(BUILD)/brakvel-host --plugin ./$(BUILD)/libbrakvel_da.so \
	    --catalog examples/$${s}_catalog.sql examples/$${s}_planning.json || exit $$?; \
	done
endif

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBRAKVEL_SANITIZE=ON >/dev/null
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The fuzz driver under the sanitizer build: the hostile cases, then seeded mutations of the
# samples for FUZZ_SECONDS. FUZZ_SEED picks the mutations (fixed, so a CI run can be replayed).
# FUZZ_RUNS caps the mutated runs, so CI replays the same inputs on any machine (0: no cap).
FUZZ_SEED ?= 20261213
FUZZ_SECONDS ?= 600
FUZZ_RUNS ?= 400
fuzz: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBRAKVEL_SANITIZE=ON >/dev/null
	cmake --build build-sanitize -j $(JOBS) --target brakvel-fuzz
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ./build-sanitize/tests/brakvel-fuzz \
	  --host ./build-sanitize/brakvel-host --plugin ./build-sanitize/libbrakvel_da.so \
	  --examples examples --seed $(FUZZ_SEED) --seconds $(FUZZ_SECONDS) --runs $(FUZZ_RUNS) --keep build-sanitize/fuzz-failures

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBRAKVEL_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/bench_*; do $$b; done

# The benchmarks as CI runs them: built, and every case run on a short budget, so that they keep
# compiling and running; no time is checked (a shared CI machine's times say nothing).
BENCH_SMOKE_SECONDS ?= 0.01
bench-smoke: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBRAKVEL_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target bench_rows bench_scenes
	for b in build-bench/bench/bench_*; do $$b --benchmark_min_time=$(BENCH_SMOKE_SECONDS) || exit $$?; done

# Our C++ sources, for formatting with the repository's .clang-format.
FORMAT_SOURCES = find platform common plugin wardrobes modular_wardrobes beds host tests bench \( -name '*.h' -o -name '*.cpp' \) -print

# clang-format is needed only by the two format targets, so it is installed only for them.
format-deps:
	@dpkg -s clang-format >/dev/null 2>&1 || { echo "installing: clang-format"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang-format; }

format: format-deps
	$(FORMAT_SOURCES) | xargs clang-format -i

# Fails, naming each file and line, when a source differs from .clang-format; changes nothing.
format-check: format-deps
	$(FORMAT_SOURCES) | xargs clang-format --dry-run -Werror

clean:
	rm -rf build build-sanitize build-bench
