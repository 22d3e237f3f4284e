#!/usr/bin/env bash
# Certificates for a tournament's broker over TLS, with a CA of the tournament's own (made on
# the first call, kept in the folder; keep ca.key to yourself). Give the courts ca.crt.
#
#   network/broker/make-certificates.sh <folder> server <name or address>...
#       The broker's certificate (server.crt, server.key) for every host name and address the
#       courts reach it by, e.g.  desk.local 192.168.1.10
#   network/broker/make-certificates.sh <folder> client <name>
#       A client certificate (client-<name>.crt, client-<name>.key), for a broker started with
#       --require-client-certificate.
#
# Then: scripts/broker.sh start <tournament> --tls <folder>
set -euo pipefail

die() { echo "make-certificates.sh: $*" >&2; exit 2; }
usage() { sed -n '/^#   /p' "$0" | sed 's/^#   //' >&2; exit 2; }

[ $# -ge 3 ] || usage
folder="$1"
kind="$2"
shift 2
command -v openssl >/dev/null || die "openssl is missing (scripts/install-deps.sh broker)"
mkdir -p "$folder"
chmod 700 "$folder"
cd "$folder"
umask 077
days=825  # what clients accept of a certificate at most

new_key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:prime256v1 -out "$1" 2>/dev/null; }

if [ ! -f ca.key ] || [ ! -f ca.crt ]; then
    new_key ca.key
    openssl req -x509 -new -key ca.key -sha256 -days "$days" -subj "/CN=sukoran tournament CA" \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
        -out ca.crt
    chmod 644 ca.crt
    echo "Made the tournament's CA: $PWD/ca.crt"
fi

# Signs the request in $1.csr with the CA into $1.crt, with the extensions in $2.
sign() {
    openssl x509 -req -in "$1.csr" -CA ca.crt -CAkey ca.key -CAcreateserial -sha256 \
        -days "$days" -extfile <(printf '%s\n' "$2") -out "$1.crt" 2>/dev/null
    rm -f "$1.csr"
    chmod 644 "$1.crt"
}

case "$kind" in
server)
    names=""
    for name in "$@"; do
        if [[ $name =~ ^[0-9.]+$ || $name == *:* ]]; then
            names+="${names:+,}IP:$name"
        else
            names+="${names:+,}DNS:$name"
        fi
    done
    new_key server.key
    openssl req -new -key server.key -subj "/CN=$1" -out server.csr
    sign server "basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=serverAuth
subjectAltName=$names"
    echo "Made the broker's certificate for $*: $PWD/server.crt"
    ;;
client)
    [ $# -eq 1 ] || usage
    [[ $1 =~ ^[A-Za-z0-9._-]+$ ]] || die "a client's name is letters, digits, . _ and - only"
    new_key "client-$1.key"
    openssl req -new -key "client-$1.key" -subj "/CN=$1" -out "client-$1.csr"
    sign "client-$1" "basicConstraints=CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=clientAuth"
    echo "Made a client certificate for $1: $PWD/client-$1.crt"
    ;;
*) usage ;;
esac
