# Front door of the project: every target installs missing Debian packages first.
JOBS    ?= $(shell nproc)
BUILD   ?= build
SANITIZE_BUILD ?= build-sanitize
ARGS    ?=

# LeakSanitizer suppressions cover leaks inside system libraries only (see the file's comments).
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:handle_segv=0:abort_on_error=0 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps build play test test-normal test-sanitize bench clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

## Build and play the game (a window where there is a display, headless otherwise).
## Without a display it plays 3 s of the title headless and prints where the last frame was saved.
play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/desktop/zupo $(ARGS); \
	else \
	  $(BUILD)/desktop/zupo --headless --frames 180 --screenshot $(BUILD)/play.png $(ARGS) && \
	  echo "no display: played 3 s headless; the last frame is $(CURDIR)/$(BUILD)/play.png"; \
	fi

## Build and run every test twice: a normal build, then a sanitizer build.
test: test-normal test-sanitize

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZUPO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

## Every benchmark of the normal build, one after another.
bench: build
	@for b in $$(find $(BUILD) -type f -name 'bench_*' -perm -u+x | sort); do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
