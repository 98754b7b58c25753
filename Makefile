# Front door: `make run` builds and starts the program, `make test` builds and runs the tests.
JOBS := $(shell nproc)
# `make run` starts the program from here, so that its events (dovr2.ini, kept beside it) stay out of
# the build folders that `make clean` and rebuilds remove.
RUN_DIR := $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/Dovrel

.PHONY: run test bench build deps clean format

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)
	ln -sf build/compile_commands.json compile_commands.json

# The store that an earlier `make run` kept in build/ moves along, once.
run: build
	mkdir -p "$(RUN_DIR)"
	@for name in dovr2.ini dovr.ini; do \
		if [ -f build/$$name ] && [ ! -e "$(RUN_DIR)/$$name" ]; then mv build/$$name "$(RUN_DIR)/$$name"; fi; \
	done
	install -m 755 build/dovrel "$(RUN_DIR)/dovrel"
	"$(RUN_DIR)/dovrel"

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DDOVREL_TESTS=ON -DDOVREL_SANITIZE=ON -DDOVREL_WERROR=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j $(JOBS)

# Formats every C++ source in place with the project's .clang-format.
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# The refresh and start-up benchmark, built for release, against a minimal Qt window (see README).
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDOVREL_TESTS=ON
	cmake --build build-bench -j $(JOBS) --target bench_tick
	QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ./build-bench/tests/bench/bench_tick

clean:
	rm -rf build build-test build-bench compile_commands.json
