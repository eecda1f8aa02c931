# Sourced by ./run, ./test and .ci/run: installs what is missing and builds what is stale.
#
#   IRONBLOOM_PRESET  the build to use: release (the default) or dev
#   IRONBLOOM_JOBS    how many things to do at once (default: one for each processor)

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${IRONBLOOM_PRESET:-release}
jobs=${IRONBLOOM_JOBS:-$(nproc)}

fail() {
    echo "$*" >&2
    exit 1
}

install_packages() {
    local wanted missing as_root=()
    wanted=$(grep -v '^\s*\(#\|$\)' "$root/packages.txt" | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so see to the packages of packages.txt yourself." >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [[ -n $missing ]] || return 0

    echo "Installing missing packages:" $missing >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "That takes root or sudo."
        as_root=(sudo)
    fi
    { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
    } >&2 </dev/null || fail "The packages could not be installed."
}

# Builds the given targets of $preset, in the folder that it leaves in $build.
build_targets() {
    build=$root/build/$preset
    if [[ ! -f $build/build.ninja ]]; then
        echo "Setting up the $preset build; the first one takes a few minutes." >&2
        (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null) || fail "The build could not be set up."
    fi
    # Says nothing when nothing was stale.
    cmake --build "$build" --parallel "$jobs" --target "$@" </dev/null |
        { grep -v -e '^\[0/[0-9]*\] Re-checking globbed directories' -e '^ninja: no work to do\.$' || true; } >&2 ||
        fail "The build failed."
}
