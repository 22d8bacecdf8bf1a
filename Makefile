# The two commands a new developer needs: `make run` plays, `make test` checks everything.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test deps bench release dev clean

deps:
	@bash scripts/install-deps.sh

release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

dev: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS)

run: release
	./build/release/app/decant $(ARGS)

test: dev
	ctest --preset dev -j $(JOBS)
	@$(MAKE) --no-print-directory release

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
