# The README's commands: `make run` builds and runs the program, `make test` runs every test.
PRESETS := native win32 win64
MAKEFLAGS += --no-print-directory
# cmake --build runs this many jobs with the presets' Unix Makefiles: one per core of the machine.
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell nproc)

.PHONY: all deps build run test bench fuzz format clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@for p in $(PRESETS); do \
	  cmake --preset $$p >/dev/null && cmake --build --preset $$p || exit 1; \
	done

run: build
	@bash scripts/run.sh

test: build
	@bash scripts/test.sh

bench: deps
	@bash scripts/bench.sh

fuzz: deps
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
