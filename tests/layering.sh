#!/usr/bin/env bash
# Fails when a folder includes a header that its layer may not see. The layers are in docs/architecture.md.
cd "$(dirname "$0")/.." || exit

game="($(cd Classes && echo */ | tr -d / | tr ' ' '|'))/"
above_the_game='sandbox/|launcher/|tests/|tools/'
libraries='SDL|GLES|EGL|glm/|pango|cairo|curl/|httplib|openssl/|plist/|rapidjson/'
pure='engine/(core|storage)/|[a-z]+/rules/'
status=0

# forbid RULE HEADERS FOLDER...: HEADERS is a Perl expression for what follows "#include".
forbid() {
    if grep -rnP --include='*.h' --include='*.cpp' "^\s*#\s*include\s*$2" "${@:3}"; then
        echo "^ $1"
        status=1
    fi
}

forbid "the engine knows nothing of the host or the game" "\"(host/|$game|$above_the_game)" engine
forbid "the host knows nothing of the game" "\"($game|$above_the_game)" host
forbid "the game reaches libraries only through the engine and the host" "[<\"]($libraries|$above_the_game)" Classes
forbid "rules depend only on rules and the engine's core" "\"(?!$pure)" $(find Classes -type d -name rules) /dev/null
forbid "the sandbox shares only rules and the engine's core with the game" "\"(?!sandbox/|$pure)" sandbox
exit $status
