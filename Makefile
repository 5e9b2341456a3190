# The README's commands: `make run` builds and runs the program, `make test` runs every test,
# `make test-fast` the quick round on the 64-bit twin, `make dist` writes the release zip.
PRESETS := native win32 win64
FAST_PRESETS := native win64
MAKEFLAGS += --no-print-directory
# cmake --build runs this many jobs with the presets' Unix Makefiles: one per core of the machine.
export CMAKE_BUILD_PARALLEL_LEVEL ?= $(shell nproc)

.PHONY: all deps deps-fast build build-fast run test test-fast bench fuzz dist format clean

all: build

deps:
	@bash scripts/install-deps.sh

# Without the 32-bit Wine and the Wine 10 lab: the fast round runs neither.
deps-fast:
	@bash scripts/install-deps.sh --fast

define build_presets
	@for p in $(1); do \
	  cmake --preset $$p >/dev/null && cmake --build --preset $$p || exit 1; \
	done
endef

build: deps
	$(call build_presets,$(PRESETS))

build-fast: deps-fast
	$(call build_presets,$(FAST_PRESETS))

run: build
	@bash scripts/run.sh

test: build
	@bash scripts/test.sh

test-fast: build-fast
	@bash scripts/test.sh --fast

# Neither runs a 32-bit program: the benchmarks measure the 64-bit twin under Wine.
bench: deps-fast
	@bash scripts/bench.sh

fuzz: deps-fast
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

dist: deps-fast
	@bash scripts/dist.sh

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build dist
