# The two commands a new user types:
#   make run    builds Zeve (Release) and starts it
#   make test   builds the tests (Debug, AddressSanitizer + UBSan) and runs every one
# Both install the Debian packages that are missing first. `make build` builds the game alone;
# `make tools` and `make bench` build the developer tools and the benchmarks in the same Release tree.
JOBS ?= $(shell nproc)
ARGS ?=
CMAKE_ARGS ?=

.PHONY: all deps configure build tools run test bench clean

all: build

deps:
	./tools/install-deps.sh

configure: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEVE_BUILD_TESTS=OFF

build: configure
	cmake --build build/release -j $(JOBS) --target zeve

tools: configure
	cmake --build build/release -j $(JOBS) --target zeve_tools

run: build
	./build/release/bin/zeve $(ARGS)

test: deps
	cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEVE_SANITIZE=ON -DZEVE_SHARED_LIBS=ON $(CMAKE_ARGS)
	cmake --build build/debug -j $(JOBS)
	cd build/debug && ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build build/release -j $(JOBS) --target zeve_benchmarks
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
