#!/usr/bin/env bash
# A MariaDB server for the feedback tests, on 127.0.0.1 only, in a temporary folder.
#   feedback-test-server.sh start <state-folder> <schema.sql>
#   feedback-test-server.sh stop <state-folder>
# start makes the server's files, starts it on a free port with its own socket, waits until
# it answers, loads the schema, makes the "bugsender" account with a random password and
# writes the program's settings ([feedback] of Drillyard/Drillyard.conf) under a temporary
# XDG_CONFIG_HOME. <state-folder>/server.env tells the tests where everything is.
# stop ends the server by its PID and removes its folder.
set -euo pipefail

cmd="${1:?start or stop}"
state="${2:?state folder}"
env_file="$state/server.env"

as_root=()
[ "$(id -u)" -eq 0 ] && as_root=(--user=root)

stop_server() {
    [ -f "$env_file" ] || return 0
    # shellcheck disable=SC1090
    . "$env_file"
    if [ -n "${PID:-}" ] && kill -0 "$PID" 2>/dev/null; then
        kill -TERM "$PID" 2>/dev/null || true
        for _ in $(seq 1 150); do
            kill -0 "$PID" 2>/dev/null || break
            sleep 0.2
        done
        kill -0 "$PID" 2>/dev/null && kill -KILL "$PID" 2>/dev/null || true
    fi
    [ -n "${DIR:-}" ] && [ -d "$DIR" ] && rm -rf "$DIR"
    rm -f "$env_file"
}

port_in_use() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

fail() {
    echo "feedback test server: $*" >&2
    [ -n "${dir:-}" ] && [ -f "$dir/error.log" ] && tail -n 30 "$dir/error.log" >&2
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null || true
    [ -n "${dir:-}" ] && rm -rf "$dir"
    exit 1
}

case "$cmd" in
stop)
    stop_server
    ;;
start)
    schema="${3:?schema file}"
    mkdir -p "$state"
    stop_server
    for tool in mariadb-install-db mariadbd mariadb-admin mariadb; do
        command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] ||
            fail "$tool is missing (scripts/deps installs mariadb-server)"
    done
    mariadbd_bin="$(command -v mariadbd || echo /usr/sbin/mariadbd)"
    dir="$(mktemp -d /tmp/dy-feedback-db.XXXXXX)"
    sock="$dir/mariadbd.sock"
    mariadb-install-db --no-defaults "${as_root[@]}" --datadir="$dir/data" \
        --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1 ||
        { cat "$dir/install.log" >&2; fail "mariadb-install-db failed"; }

    pid=""
    for _ in $(seq 1 10); do
        port=$((20000 + RANDOM % 40000))
        port_in_use "$port" && continue
        "$mariadbd_bin" --no-defaults "${as_root[@]}" --datadir="$dir/data" --socket="$sock" \
            --port="$port" --bind-address=127.0.0.1 --pid-file="$dir/mariadbd.pid" \
            --log-error="$dir/error.log" --innodb-buffer-pool-size=16M \
            --max-allowed-packet=64M --skip-name-resolve >/dev/null 2>&1 &
        pid=$!
        up=""
        for _ in $(seq 1 300); do
            kill -0 "$pid" 2>/dev/null || break
            if mariadb-admin --no-defaults --socket="$sock" -uroot ping >/dev/null 2>&1; then
                up=yes
                break
            fi
            sleep 0.2
        done
        [ -n "$up" ] && break
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        pid=""
    done
    [ -n "$pid" ] || fail "mariadbd did not come up"

    password="$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
    sql=(mariadb --no-defaults --socket="$sock" -uroot)
    "${sql[@]}" <<SQL || fail "could not make the databases and accounts"
CREATE DATABASE feedback CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE DATABASE feedback_empty CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci;
CREATE USER 'bugsender'@'%' IDENTIFIED BY '$password';
CREATE USER 'reader'@'%' IDENTIFIED BY '$password';
SQL
    "${sql[@]}" feedback <"$schema" || fail "could not load $schema"
    "${sql[@]}" <<SQL || fail "could not grant the test rights"
GRANT INSERT ON feedback_empty.* TO 'bugsender'@'%';
GRANT SELECT ON feedback.featreqs TO 'reader'@'%';
SQL

    config="$dir/config"
    mkdir -p "$config/Drillyard"
    cat >"$config/Drillyard/Drillyard.conf" <<CONF
[feedback]
host=127.0.0.1
port=$port
database=feedback
user=bugsender
password=$password
connect_timeout=10
CONF
    cat >"$env_file" <<ENV
PID=$pid
DIR=$dir
SOCKET=$sock
PORT=$port
XDG_CONFIG_HOME=$config
ENV
    echo "feedback test server: pid $pid, 127.0.0.1:$port"
    ;;
*)
    echo "usage: $0 start <state-folder> <schema.sql> | stop <state-folder>" >&2
    exit 2
    ;;
esac
