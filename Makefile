# Korvel: `make run` plays, `make test` checks. Both install what is missing first.
JOBS      ?= $(shell nproc)
BUILD     ?= build
TESTBUILD ?= build-test
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)
SOURCES    = $(shell git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null)

.PHONY: all deps run build test build-test format format-check bench fuzz clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && ./korvel

$(TESTBUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(TESTBUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON -DKORVEL_WERROR=ON

build-test: deps $(TESTBUILD)/CMakeCache.txt
	cmake --build $(TESTBUILD) -j $(JOBS)

test: build-test format-check
	cd $(TESTBUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)
	scripts/fuzz-smoke

format:
	clang-format -i $(SOURCES)

format-check:
	@clang-format --dry-run --Werror $(SOURCES) || \
	  { echo "Run 'make format': the files above do not follow .clang-format"; exit 1; }

bench: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ./bin/korvel-bench
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ./bin/korvel-app-bench
	cd $(BUILD) && ./bin/korvel-idle-bench

fuzz: deps
	FUZZ_RUNS=2000000 scripts/fuzz-smoke

clean:
	rm -rf $(BUILD) $(TESTBUILD) build-fuzz
