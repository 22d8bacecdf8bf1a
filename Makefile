# The two commands a new developer needs: `make run` plays, `make test` checks everything.
JOBS ?= $(shell nproc)
ARGS ?=
# Where `make install` puts the game: PREFIX/bin, PREFIX/share/decant, ...
PREFIX ?= /usr/local
# One line per stage; a stage's own output shows only for warnings, or in full when it fails.
QUIETLY = bash scripts/quietly.sh

.PHONY: run test deps bench release dev install package clean

deps:
	@$(QUIETLY) "deps: install-deps.sh" bash scripts/install-deps.sh

release: deps
	@$(QUIETLY) "release: configure" cmake --preset release
	@$(QUIETLY) "release: build" cmake --build --preset release -j $(JOBS)

dev: deps
	@$(QUIETLY) "dev: configure" cmake --preset dev
	@$(QUIETLY) "dev: build (sanitizers)" cmake --build --preset dev -j $(JOBS)

run: release
	./build/release/app/decant $(ARGS)

# Both builds first, so that the test summaries are the last things printed: the sanitizers' build,
# then the release build (what players run, optimised).
test: dev release
	@$(QUIETLY) --keep 'tests passed|tests failed|Total Test time' "dev: tests" ctest --preset dev -j $(JOBS)
	@$(QUIETLY) --keep 'tests passed|tests failed|Total Test time' "release: tests" ctest --preset release -j $(JOBS)

# The release build's programs, content, man pages, icon, desktop entry and AppStream file.
install: release
	@$(QUIETLY) "install: $(PREFIX)" cmake --install build/release --prefix "$(PREFIX)" --strip

# A .deb of the release build, in build/release.
package: release
	@$(QUIETLY) --keep "package: .* generated" "package: .deb" cpack --config build/release/CPackConfig.cmake -B build/release

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
