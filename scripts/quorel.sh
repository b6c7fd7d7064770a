#!/usr/bin/env bash
# Set up a Debian 12 machine, build the suite and either start it or run
# every test headless.
#   scripts/quorel.sh run    install what is missing, build, start QuorelCalc
#   scripts/quorel.sh test   install what is missing, build, run all tests
#   scripts/quorel.sh sanitize
#                            build with AddressSanitizer and
#                            UndefinedBehaviorSanitizer in build-asan/ and run
#                            all tests; any sanitizer report fails the run
#   scripts/quorel.sh bench  build in Release in build-release/, run every
#                            benchmark (tst_*_benchmark) at full size and
#                            print the table of their BENCH, GROWTH and
#                            MEMORY lines
set -euo pipefail

mode=${1:-run}
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUOREL_BUILD_DIR:-$top/build}

packages=(
    build-essential cmake ccache pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5svg5-dev
    qt5-style-plugins qttranslations5-l10n
    libxlsxwriter-dev zlib1g-dev sqlite3 libsqlite3-dev python3
    fonts-dejavu-core fonts-liberation
    poppler-utils unzip xauth xvfb
)
# Only the tests need these: the workbook print test converts workbooks
# with a spreadsheet program.
if [ "$mode" = test ]; then
    packages+=(libreoffice-calc-nogui)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi

jobs=${QUOREL_JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ "$mode" = sanitize ]; then
    build=${QUOREL_SANITIZE_BUILD_DIR:-$top/build-asan}
    # Set for the build too: tools built here run during the build. Leaks
    # that Qt and the platform libraries allocate themselves are listed in
    # scripts/sanitizers/lsan.supp; every other report fails.
    # intercept_tls_get_addr=0: the leak checker otherwise walks the dynamic
    # TLS blocks of libraries that were loaded and unloaded again (plug-ins,
    # image and platform plug-ins) and now and then dies on a stale block
    # ("Tracer caught signal 11") after every test has passed.
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0"
    export LSAN_OPTIONS="suppressions=$top/scripts/sanitizers/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$top/scripts/sanitizers/ubsan.supp"
    flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUOREL_TEST_TIMEOUT_FACTOR=6 \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
elif [ "$mode" = bench ]; then
    build=${QUOREL_BENCH_BUILD_DIR:-$top/build-release}
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DQUOREL_TEST_TIMEOUT_FACTOR=12
else
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$jobs"

case "$mode" in
    run)
        exec "$build/bin/QuorelCalc"
        ;;
    test)
        cd "$build"
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600
        ;;
    sanitize)
        cd "$build"
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
        ;;
    bench)
        # One benchmark at a time, so they do not measure each other.
        cd "$build"
        log="$build/bench.log"
        status=0
        # Qt Test ends a test function after 5 minutes unless told otherwise.
        QUOREL_BENCH=1 QTEST_FUNCTION_TIMEOUT=3600000 QT_QPA_PLATFORM=offscreen \
            ctest -R '_benchmark$' -V -j 1 >"$log" 2>&1 \
            || status=$?
        # ctest -V puts the test's number before each line of its output.
        lines=$(sed -E 's/^[0-9]+: //' "$log" | grep -E '^(BENCH|GROWTH|MEMORY)\|' || true)
        echo
        echo "$lines" | awk -F'|' '
            $1 == "BENCH" { bench[++nb] = $0 }
            $1 == "GROWTH" { growth[++ng] = $0 }
            $1 == "MEMORY" { memory[++nm] = $0 }
            END {
                printf "%-60s %12s %12s %7s\n", "what", "program ms", "anchor ms", "ratio"
                for (i = 1; i <= nb; ++i) {
                    split(bench[i], f, "|")
                    printf "%-60s %12s %12s %7s\n", f[2], f[3], f[4], f[5]
                }
                if (ng > 0) {
                    printf "\n%-60s %6s %12s %12s %7s\n", "growth of", "size", "base ms", "ms", "ratio"
                    for (i = 1; i <= ng; ++i) {
                        split(growth[i], f, "|")
                        printf "%-60s %6s %12s %12s %7s\n", f[2], f[3], f[4], f[5], f[6]
                    }
                }
                if (nm > 0) {
                    printf "\n%-60s %12s %12s %7s\n", "memory of", "data MB", "memory MB", "ratio"
                    for (i = 1; i <= nm; ++i) {
                        split(memory[i], f, "|")
                        printf "%-60s %12s %12s %7s\n", f[2], f[3], f[4], f[5]
                    }
                }
            }'
        echo
        grep -E '^[0-9]+/[0-9]+ Test|tests passed|tests failed' "$log" || true
        echo "Full output: $log"
        exit "$status"
        ;;
    *)
        echo "usage: $0 run|test|sanitize|bench" >&2
        exit 2
        ;;
esac
