#!/usr/bin/env bash
# The MQTT broker of one tournament (Debian's mosquitto), on the desk's laptop. Its folder
# (--dir, default ~/.local/share/sukoran-broker/<tournament>) keeps the password file, the
# configuration written from network/broker/, the retained messages and the log.
#
#   scripts/broker.sh add-court <tournament> <court> [--dir DIR]
#   scripts/broker.sh add-desk <tournament> [--dir DIR]
#       Adds the user court-<court> (or desk), or changes its password. The password is asked
#       on the terminal, or read as one line from the standard input; only its hash is kept.
#   scripts/broker.sh remove-user <tournament> <user> [--dir DIR]
#   scripts/broker.sh users <tournament> [--dir DIR]
#   scripts/broker.sh config <tournament> [--dir DIR] [LISTENER OPTIONS]
#       Only writes mosquitto.conf and acl into the folder.
#   scripts/broker.sh start <tournament> [--dir DIR] [LISTENER OPTIONS]
#       Writes them and runs the broker in the foreground (Ctrl+C stops it).
#
# Listener options: --listen ADDRESS (default: every address of the laptop), --port PORT
# (1883), --tls CERTS (a folder made by network/broker/make-certificates.sh: adds a TLS
# listener), --tls-port PORT (8883), --tls-only (no plain listener),
# --require-client-certificate (TLS clients need a certificate of the tournament's CA).
#
# Users added or removed while the broker runs are let in or out at once (it reloads).
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
templates="$source_dir/network/broker"

die() { echo "broker.sh: $*" >&2; exit 2; }

usage() {
    sed -n '/^#   /p' "$0" | sed 's/^#   //' >&2
    exit 2
}

# A name the topics can hold as one level, and the password file and the ACL as part of a
# user name: valid UTF-8, at most 64 bytes, none of / + # : or controls, no blank at either end.
check_name() {
    local what="$1" name="$2"
    [ -n "$name" ] || die "the $what's name is empty"
    [ "$(printf '%s' "$name" | wc -c)" -le 64 ] || die "the $what's name is longer than 64 bytes"
    printf '%s' "$name" | iconv -f UTF-8 -t UTF-8 >/dev/null 2>&1 \
        || die "the $what's name is not UTF-8 text"
    # C0, DEL and C1 (U+0080..U+009F, C2 80..C2 9F in UTF-8), byte by byte.
    if (LC_ALL=C; [[ $name == *[[:cntrl:]]* || $name == *$'\xc2'[$'\x80'-$'\x9f']* ]]); then
        die "the $what's name holds a control character"
    fi
    case "$name" in
    */* | *+* | *'#'* | *:*) die "the $what's name holds / + # or : ($name)" ;;
    ' '* | *' ') die "the $what's name begins or ends with a blank ($name)" ;;
    esac
}

# Installs mosquitto (the broker and mosquitto_passwd) when it is missing.
need_mosquitto() {
    if [ ! -x /usr/sbin/mosquitto ] || ! command -v mosquitto_passwd >/dev/null; then
        "$source_dir/scripts/install-deps.sh" broker
    fi
}

# The template `$1` with every @KEY@ replaced by the value of the pairs that follow.
fill() {
    local text
    text="$(<"$1")"
    shift
    while [ $# -ge 2 ]; do
        text="${text//"@$1@"/"$2"}"
        shift 2
    done
    printf '%s\n' "$text"
}

users() {
    [ -f "$folder/passwd" ] || return 0
    cut -d: -f1 "$folder/passwd"
}

# The ACL for the users of the password file: one block per court, one for the desk.
write_acl() {
    local user acl
    acl="$(fill "$templates/acl.in" TOURNAMENT "$tournament")"
    while IFS= read -r user; do
        case "$user" in
        desk) acl+=$'\n'"$(fill "$templates/desk.acl.in" TOURNAMENT "$tournament")" ;;
        court-*) acl+=$'\n'"$(fill "$templates/court.acl.in" TOURNAMENT "$tournament" \
            COURT "${user#court-}")" ;;
        esac
    done < <(users)
    printf '%s\n' "$acl" >"$folder/acl.new"
    mv "$folder/acl.new" "$folder/acl"
}

# Has a running broker of this folder read its password file and ACL again.
reload() {
    local pid
    [ -f "$folder/mosquitto.pid" ] || return 0
    pid="$(<"$folder/mosquitto.pid")"
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null \
        && grep -q mosquitto "/proc/$pid/comm" 2>/dev/null; then
        kill -HUP "$pid" && echo "The running broker was told."
    fi
}

read_password() {
    local user="$1" first second
    if [ -t 0 ]; then
        # IFS= keeps blanks at either end: they are part of the password.
        IFS= read -rs -p "Password for $user: " first; echo >&2
        IFS= read -rs -p "Again: " second; echo >&2
        [ "$first" = "$second" ] || die "the two passwords differ"
    else
        IFS= read -r first || [ -n "$first" ] || die "no password on the standard input"
    fi
    [ -n "$first" ] || die "the password is empty"
    printf '%s' "$first"
}

add_user() {
    local user="$1" password create=()
    need_mosquitto
    password="$(read_password "$user")"
    mkdir -p "$folder"
    chmod 700 "$folder"
    [ -f "$folder/passwd" ] || create=(-c)
    # Given on mosquitto_passwd's standard input, never on its command line (ps shows that).
    printf '%s\n%s\n' "$password" "$password" \
        | mosquitto_passwd "${create[@]}" "$folder/passwd" "$user" >/dev/null \
        || die "mosquitto_passwd could not store the password"
    chmod 600 "$folder/passwd"
    write_acl
    echo "$user can log in to the broker of $tournament."
    reload
}

# Whether something listens where the broker would: on the same address, on all addresses, or
# anywhere on that port when the broker is to listen on all. Debian's own broker, started when
# mosquitto was installed, holds port 1883 of localhost.
port_taken() {
    local listening="$1" local_address
    command -v ss >/dev/null || return 1
    while read -r _ _ _ local_address _; do
        [ -z "$address" ] && return 0
        case "$local_address" in
        "$address:$listening" | "[$address]:$listening" | "0.0.0.0:$listening" | "*:$listening" \
            | "[::]:$listening") return 0 ;;
        esac
    done < <(ss -Hltn "sport = :$listening")
    return 1
}

write_config() {
    local config listeners=""
    [ -n "$port" ] && [ "$port" -ge 1 ] 2>/dev/null && [ "$port" -le 65535 ] || die "bad --port $port"
    [ -n "$tls_port" ] && [ "$tls_port" -ge 1 ] 2>/dev/null && [ "$tls_port" -le 65535 ] \
        || die "bad --tls-port $tls_port"
    if [ "$tls_only" = yes ] && [ -z "$certs" ]; then
        die "--tls-only needs --tls CERTS"
    fi
    if [ -n "$certs" ]; then
        certs="$(cd "$certs" && pwd)" || die "no certificate folder $certs"
        for file in ca.crt server.crt server.key; do
            [ -r "$certs/$file" ] || die "$certs/$file is missing: see network/broker/make-certificates.sh"
        done
    fi
    [ -n "$(users)" ] || echo "broker.sh: no user yet; add them with add-court and add-desk" >&2
    mkdir -p "$folder/db"
    chmod 700 "$folder"
    config="$(fill "$templates/mosquitto.conf.in" FOLDER "$folder" USER "$(id -un)")"
    if [ "$tls_only" != yes ]; then
        listeners+="$(fill "$templates/listener.conf.in" PORT "$port" ADDRESS "$address")"
    fi
    if [ -n "$certs" ]; then
        listeners+=$'\n'"$(fill "$templates/tls-listener.conf.in" TLS_PORT "$tls_port" \
            ADDRESS "$address" CERTS "$certs" REQUIRE_CERTIFICATE "$require_certificate")"
    fi
    # A listener without an address listens on all of them; no blank may trail its port.
    printf '%s\n%s\n' "$config" "$listeners" | sed 's/[[:blank:]]*$//' >"$folder/mosquitto.conf.new"
    mv "$folder/mosquitto.conf.new" "$folder/mosquitto.conf"
    write_acl
}

[ $# -ge 2 ] || usage
command="$1"
tournament="$2"
shift 2
check_name tournament "$tournament"
name=""
case "$command" in
add-court)
    [ $# -ge 1 ] || usage
    check_name court "$1"
    name="court-$1"
    shift
    ;;
remove-user)
    [ $# -ge 1 ] || usage
    name="$1"
    shift
    ;;
add-desk | users | config | start) ;;
*) usage ;;
esac

folder="${XDG_DATA_HOME:-$HOME/.local/share}/sukoran-broker/$tournament"
address=""
port=1883
certs=""
tls_port=8883
tls_only=no
require_certificate=false
while [ $# -gt 0 ]; do
    case "$1" in
    --dir) folder="${2:?--dir needs a folder}"; shift ;;
    --listen) address="${2:?--listen needs an address}"; shift ;;
    --port) port="${2:?--port needs a number}"; shift ;;
    --tls) certs="${2:?--tls needs a folder}"; shift ;;
    --tls-port) tls_port="${2:?--tls-port needs a number}"; shift ;;
    --tls-only) tls_only=yes ;;
    --require-client-certificate) require_certificate=true ;;
    *) usage ;;
    esac
    shift
done
if [ "$command" = users ] || [ "$command" = remove-user ]; then
    [ -d "$folder" ] || die "no broker folder $folder"
fi
mkdir -p "$folder"
folder="$(cd "$folder" && pwd)"

case "$command" in
add-court) add_user "$name" ;;
add-desk) add_user desk ;;
remove-user)
    need_mosquitto
    users | grep -qxF -- "$name" || die "no user $name"
    mosquitto_passwd -D "$folder/passwd" "$name"
    write_acl
    reload
    ;;
users) users ;;
config)
    write_config
    echo "$folder/mosquitto.conf"
    ;;
start)
    need_mosquitto
    write_config
    for listening in $([ "$tls_only" = yes ] || echo "$port") ${certs:+"$tls_port"}; do
        if port_taken "$listening"; then
            die "port $listening is taken (by Debian's own broker? sudo systemctl disable --now mosquitto)"
        fi
    done
    echo "The broker of $tournament: $folder (users: $(users | paste -sd ' ' -))"
    exec /usr/sbin/mosquitto -c "$folder/mosquitto.conf"
    ;;
esac
