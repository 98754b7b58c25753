# Front door: `make run` builds and starts the program, `make test` builds and runs the tests.
JOBS := $(shell nproc)

.PHONY: run test bench build deps clean

deps:
	@bash tools/install-deps.sh

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	./build/dovrel

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DDOVREL_TESTS=ON -DDOVREL_SANITIZE=ON -DDOVREL_WERROR=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j $(JOBS)

# The refresh and start-up benchmark, built for release, against a minimal Qt window (see README).
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDOVREL_TESTS=ON
	cmake --build build-bench -j $(JOBS) --target bench_tick
	QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ./build-bench/tests/bench/bench_tick

clean:
	rm -rf build build-test build-bench
