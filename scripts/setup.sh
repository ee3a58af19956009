# Shared by ./run, ./test and benchmarks/run. Source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
  local missing=() package as_root=()
  for package in $(grep -v '^#' packages.txt); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >&2
  cmake --build "build/$preset" --parallel "$(nproc)" ${1:+--target "$@"} >&2
}
