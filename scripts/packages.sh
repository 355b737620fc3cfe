# The Debian packages that ./play and ./check need, and their installation. Sourced by both.

BUILD_PACKAGES="g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev libgmock-dev
    libfltk1.3-dev libx11-dev fonts-terminus-otb fonts-dejavu-core"
CHECK_PACKAGES="clang-format clang-tidy xvfb xdotool"
FUZZ_PACKAGES="clang libclang-rt-dev llvm"

# install_packages <name>...: installs those that are missing, with sudo unless we are root.
install_packages() {
    missing=
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
    done
    [ -n "$missing" ] || return 0
    echo "== Installing$missing"
    as_root=
    [ "$(id -u)" = 0 ] || as_root=sudo
    $as_root apt-get update
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}
