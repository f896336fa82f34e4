# The two commands of the project: `make run` and `make test`.
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
BUILD_TYPE ?= Release
JOBS ?= 2

.DEFAULT_GOAL := build

.PHONY: run test test-sanitized deps configure build bench bench-peers bench-big fuzz package install format clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The engine tests and every fuzz corpus file once more, built with
# AddressSanitizer and UBSan: the first fault stops the test that met it.
# A second build of its own; CI runs it after make test.
test-sanitized: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
		-DZEFRIN_SANITIZE=ON -DZEFRIN_BUILD_BENCH=OFF $(CMAKE_ARGS) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target engine_tests fuzz_replays
	@ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

run: build
	@scripts/run

# Every fuzz target for FUZZ_SECONDS (default 60) each; needs clang.
fuzz:
	@scripts/fuzz

# A .deb of the Release build in $(BUILD_DIR)/package.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# Installs what make built, as the user who runs it: into /usr/local for
# root, into ~/.local for anyone else (the desktop menu reads both); PREFIX
# chooses another place. It never builds, so sudo leaves no root-owned files
# in the build tree.
PREFIX ?= $(if $(filter 0,$(shell id -u)),/usr/local,$(HOME)/.local)
install:
	@test -x $(BUILD_DIR)/src/ui/zefrin || { echo "install: nothing is built yet; run make first (as yourself)"; exit 1; }
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)
	@# cmake notes what it installed inside the build tree; under sudo that
	@# note would be root's in the user's tree, so it goes back to the tree's owner.
	@chown --reference=$(BUILD_DIR) $(BUILD_DIR)/install_manifest.txt 2>/dev/null || true
	@echo "Zefrin is installed under $(PREFIX)"

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

# Drawing and PNG writing beside cairo, OpenCV, libpng and QPainter; installs
# their development packages first (scripts/install-peer-deps).
# PEER_ARGS passes options, e.g. PEER_ARGS="--rounds 21".
bench-peers: deps
	@scripts/install-peer-deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target render_peers_bench
	@$(BUILD_DIR)/bench/peers/render_peers_bench $(PEER_ARGS)

# zefrin-image beside libvips' `vips` on an A0 poster and a 4000 x 3000
# picture (bench/big_pictures.sh); installs libvips-tools first.
# BIG_ARGS passes options, e.g. BIG_ARGS="--sizes small --rounds 5".
bench-big: build
	@scripts/install-peer-deps
	@bench/big_pictures.sh --build $(BUILD_DIR) --check bench/big_pictures_pixels.txt $(BIG_ARGS)

# Lays out every C++ file by .clang-format (needs clang-format).
format:
	@command -v clang-format >/dev/null || { echo "format: clang-format is not installed (apt-get install clang-format)"; exit 1; }
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
