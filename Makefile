# Front door of the project: every target installs missing Debian packages first.
JOBS    ?= $(shell nproc)
BUILD   ?= build
SANITIZE_BUILD ?= build-sanitize
ARGS    ?=
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

# LeakSanitizer suppressions cover leaks inside system libraries only (see the file's comments).
# intercept_tls_get_addr=0: GCC 12's runtime takes a dynamic TLS block that happens to start 16 bytes into a page
# for one with an old glibc header and reads a bogus range from before it, which crashes LeakSanitizer's scan at
# exit ("Tracer caught signal 11") of a headless run depending only on where the block landed.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:handle_segv=0:abort_on_error=0:intercept_tls_get_addr=0 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# libFuzzer's own runs want the sanitizers to catch a stack overflow (SIGSEGV), unlike the JVM tests above.
FUZZ_ENV = ASAN_OPTIONS=detect_leaks=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
           UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps build play test test-normal test-sanitize bench fuzz clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

## Build and play the game (a window where there is a display, headless otherwise).
## Without a display it plays the whole game's tour headless, on a first run's store of its own, and prints the
## folder of its screenshots.
TOUR = $(CURDIR)/$(BUILD)/tour
play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/desktop/zupo $(ARGS); \
	else \
	  rm -rf $(TOUR) && mkdir -p $(TOUR) && \
	  $(BUILD)/desktop/zupo_route --shots $(TOUR)/shots > $(TOUR)/tour.txt && \
	  $(BUILD)/desktop/zupo --headless --script $(TOUR)/tour.txt --writable $(TOUR)/store $(ARGS) && \
	  echo "no display: played the tour headless (title, daily gift, tutorial, level 1, stage 1-1 and back);" \
	       "its screenshots are in $(TOUR)/shots"; \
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

## Every fuzz target under libFuzzer (clang, ASan + UBSan) for FUZZ_SECONDS each, one after another. New inputs
## go to $(FUZZ_BUILD)/corpus/<target>/, crashes to $(FUZZ_BUILD)/crash/<target>-*.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUPO_SANITIZE=ON \
	    -DZUPO_FUZZ=ON -DZUPO_TESTS=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_programs
	@mkdir -p $(FUZZ_BUILD)/crash
	@for p in $$(find $(FUZZ_BUILD)/fuzz -maxdepth 1 -type f -perm -u+x -name 'fuzz_*' | sort); do \
	    t=$${p##*/fuzz_}; echo "== $$t"; mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	    seeds=$$(for d in fuzz/corpus/$$t fuzz/regressions/$$t; do [ -d $$d ] && echo $$d; done); \
	    $(FUZZ_ENV) $$p -max_total_time=$(FUZZ_SECONDS) -timeout=60 -rss_limit_mb=2048 -max_len=32768 \
	        -artifact_prefix=$(FUZZ_BUILD)/crash/$$t- $(FUZZ_BUILD)/corpus/$$t $$seeds || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
