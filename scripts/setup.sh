# What ./play and ./check share. Sourced, with $root set to the project's folder.

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'tarnwick: %s\n' "$*" >&2
    exit 1
}

# <column> <group>...: that column of the named groups in packages.txt.
packages_list() {
    awk -v column="$1" -v wanted=" ${*:2} " '
        /^\[/ { group = substr($1, 2, length($1) - 2); next }
        /^[^#]/ && index(wanted, " " group " ") && $column != "" { print $column }' "$root/scripts/packages.txt"
}

# The packages of the named groups, and the commands that some of them give.
packages_of() { packages_list 1 "$@"; }
commands_of() { packages_list 2 "$@"; }

# Those of the given packages that are neither installed nor provided by one that is.
missing_packages() {
    dpkg-query --show --showformat='${db:Status-Status},${Package},${Provides}\n' |
        awk -F', *' -v wanted="$*" '
            $1 == "installed" { for (i = 2; i <= NF; i++) { sub(/ .*/, "", $i); have[$i] = 1 } }
            END { count = split(wanted, names, " "); for (i = 1; i <= count; i++) if (!(names[i] in have)) print names[i] }'
}

install_packages() {
    local wanted missing tool as_root=()
    mapfile -t wanted < <(packages_of "$@")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [ -f "$root/build/release/build.ninja" ] ||
            say "No apt here. Tarnwick needs your system's equivalents of: ${wanted[*]}"
        for tool in $(commands_of "$@"); do
            command -v "$tool" >/dev/null || fail "$tool is not installed"
        done
        return
    fi

    mapfile -t missing < <(missing_packages "${wanted[@]}")
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing: ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "there is no sudo here; install the packages above as root and try again"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || say "The package lists could not be updated; trying with the old ones"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed"
}

# configure <preset> [cmake option...]
configure() {
    local preset=$1
    shift
    say "Configuring ($preset)"
    cmake -S "$root" --preset "$preset" --log-level=WARNING "$@" || fail "configuring failed; the reason is above"
}

# try_build <preset> <target>...
try_build() {
    local preset=$1
    shift
    cmake --build "$root/build/$preset" --parallel "$(getconf _NPROCESSORS_ONLN)" --target "$@"
}

# build <preset> <target>...
build() {
    try_build "$@" || fail "the build failed; the reason is above"
}

# Like build, but a warning never stops it. A tree that ./check has made strict stays so while it builds, since changing
# the flags compiles everything again.
build_despite_warnings() {
    if grep -q '^TARNWICK_WARNINGS_AS_ERRORS:BOOL=ON' "$root/build/$1/CMakeCache.txt"; then
        try_build "$@" && return
        say "Trying again, without treating warnings as errors"
        configure "$1" -DTARNWICK_WARNINGS_AS_ERRORS=OFF
    fi
    build "$@"
}
