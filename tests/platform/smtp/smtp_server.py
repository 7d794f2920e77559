"""SMTP server for the mail tests: STARTTLS, AUTH LOGIN/PLAIN, a throw-away CA.

Run with Debian's /usr/bin/python3 (it sees python3-aiosmtpd):

    smtp_server.py WORKDIR [options]

Makes WORKDIR/ca.crt (the CA a client must trust), listens on a free port of
127.0.0.1 only, prints "READY <port>" and serves until standard input closes or
SIGTERM; prints "UNSUPPORTED <reason>" and ends when this machine's TLS library
cannot speak the highest TLS version asked for. Each accepted message lands in
WORKDIR/messages/ as NNNN.eml (the bytes received) and NNNN.json: the envelope
with the MAIL parameters, the login, the TLS version, the decoded headers, the
MIME defects Python's parser found, and the attachments (the names of
Content-Disposition and of Content-Type), whose decoded bytes are written beside
as NNNN-KK.bin; with --discard nothing is kept or decoded, so the server answers
at once (for timing a client). With --size-limit the server refuses a message
larger than the limit with "552 5.3.4", at MAIL when the size declared there
exceeds it, else at the end of the content, counting --size-added bytes of its
own on top of what it received (as a server counts the trace header it adds);
--size-advertised tells what EHLO says of the limit: "SIZE <limit>", a bare
"SIZE", or nothing; --size-announced makes it "SIZE <text>" whatever the limit.
Each such refusal is appended to WORKDIR/refusals.txt as "MAIL <declared size>"
or "DATA <received size>"; with --size-refusal-closes the server closes the
connection after such a refusal. A file WORKDIR/size-limit.txt holding
"<limit> limit|bare|none" replaces the limit and what EHLO says of it from the
next EHLO on.
The name of every command received, before TLS or after, is appended to
WORKDIR/commands.txt. The message refused by --refuse is refused after its
content, or with --refuse-at at its MAIL or RCPT command.
"""

import argparse
import asyncio
import email
import email.policy
import json
import logging
import os
import signal
import socket
import ssl
import subprocess
import sys
import threading
import warnings

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def openssl(*args):
    subprocess.run(["openssl", *args], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def make_ca(folder, name):
    key, crt = f"{folder}/{name}.key", f"{folder}/{name}.crt"
    openssl("req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
            "-nodes", "-days", "2", "-subj", f"/CN={name}", "-keyout", key, "-out", crt)
    return key, crt


def make_server_certificate(folder, ca, alt_names):
    key, csr, crt, ext = (f"{folder}/server.{e}" for e in ("key", "csr", "crt", "ext"))
    openssl("req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
            "-nodes", "-subj", "/CN=test-server", "-keyout", key, "-out", csr)
    with open(ext, "w") as f:
        f.write(f"subjectAltName={alt_names}\nextendedKeyUsage=serverAuth\n")
    openssl("x509", "-req", "-in", csr, "-CA", ca[1], "-CAkey", ca[0], "-CAcreateserial",
            "-days", "2", "-extfile", ext, "-out", crt)
    return key, crt


def tls_context(folder, certificate, minimum, maximum):
    trusted = make_ca(folder, "ca")
    signer = make_ca(folder, "other-ca") if certificate == "untrusted" else trusted
    names = "DNS:mail.invalid" if certificate == "wrong-name" else "DNS:localhost,IP:127.0.0.1"
    key, crt = make_server_certificate(folder, signer, names)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(crt, key)
    allow_versions(context, minimum, maximum)
    return context


def allow_versions(context, minimum, maximum):
    with warnings.catch_warnings():  # TLS 1.0 and 1.1 are deprecated, and wanted here
        warnings.simplefilter("ignore", DeprecationWarning)
        context.minimum_version, context.maximum_version = minimum, maximum
    if minimum < ssl.TLSVersion.TLSv1_2:
        context.set_ciphers("DEFAULT:@SECLEVEL=0")  # the older versions need SHA-1


def check_handshake(server_context, version):
    """Shakes hands in memory with a client held to the version; raises ssl.SSLError
    when the TLS library cannot speak it."""
    client_context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    client_context.check_hostname = False
    client_context.verify_mode = ssl.CERT_NONE
    allow_versions(client_context, version, version)
    client_out, server_out = ssl.MemoryBIO(), ssl.MemoryBIO()
    client_in, server_in = ssl.MemoryBIO(), ssl.MemoryBIO()
    ends = [(client_context.wrap_bio(client_in, client_out), client_out, server_in),
            (server_context.wrap_bio(server_in, server_out, server_side=True), server_out, client_in)]
    for _ in range(8):
        pending = False
        for end, sent, peer in ends:
            try:
                end.do_handshake()
            except ssl.SSLWantReadError:
                pending = True
            peer.write(sent.read())
        if not pending:
            return
    raise ssl.SSLError("the handshake did not end")


class SizeLimit:
    """The largest message taken, what EHLO says of it, and the refusals it made."""

    def __init__(self, folder, limit, added, advertised, announced, closes):
        self.limit, self.added, self.advertised, self.closes = limit, added, advertised, closes
        self.announced = announced
        self.refusals = f"{folder}/refusals.txt"
        self.changed = f"{folder}/size-limit.txt"

    def reload(self):
        """Takes the limit the test set since, if it did."""
        if os.path.exists(self.changed):
            with open(self.changed) as f:
                limit, self.advertised = f.read().split()
            self.limit, self.announced = int(limit), None

    def advertise(self, responses):
        self.reload()
        if self.announced is not None:
            size = f"250-SIZE {self.announced}"
        elif self.limit and self.advertised != "none":
            size = f"250-SIZE {self.limit}" if self.advertised == "limit" else "250-SIZE"
        else:
            return responses
        responses.insert(len(responses) - 1, size)
        return responses

    def refusal(self, server, stage, size):
        """The reply refusing a message of this size, declared at MAIL or received in DATA; None when taken."""
        counted = size + self.added if stage == "DATA" else size
        if not self.limit or counted <= self.limit:
            return None
        with open(self.refusals, "a") as f:
            f.write(f"{stage} {size}\n")
        if self.closes:  # once the reply is on its way
            asyncio.get_running_loop().call_soon(server.transport.close)
        return ("552 5.3.4 Message size exceeds fixed limit" if stage == "MAIL"
                else "552 5.3.4 Error: message file too big")


class Handler:
    """Keeps accepted messages; refuses, drops or never answers the message of a given number."""

    def __init__(self, folder, refuse, refuse_at, refuse_reply, drop, stall, discard, size_limit):
        self.folder = f"{folder}/messages"
        os.makedirs(self.folder, exist_ok=True)
        self.refuse, self.refuse_at, self.refuse_reply = refuse, refuse_at, refuse_reply
        self.drop, self.stall = drop, stall
        self.discard = discard
        self.size_limit = size_limit
        self.count = 0  # the messages whose content arrived
        self.commands = {"mail": 0, "rcpt": 0}
        self.kept = 0

    def refused(self, stage, number):
        """The reply refusing message number at this stage; None when it goes on."""
        if stage != self.refuse_at or number != self.refuse:
            return None
        return self.refuse_reply or f"554-5.7.1 Message {number} refused\r\n554 5.7.1 by the test server"

    def counted(self, stage):
        self.commands[stage] += 1
        return self.refused(stage, self.commands[stage])

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        return self.size_limit.advertise(responses)

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        declared = [int(o[5:]) for o in mail_options if o.startswith("SIZE=") and o[5:].isdigit()]
        refusal = self.counted("mail") or (self.size_limit.refusal(server, "MAIL", declared[0])
                                           if declared else None)
        if refusal:
            return refusal
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        refusal = self.counted("rcpt")
        if refusal:
            return refusal
        envelope.rcpt_tos.append(address)
        envelope.rcpt_options.extend(rcpt_options)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        if self.count == self.drop:
            server.transport.abort()
            return "421 4.3.0 dropped by the test server"
        if self.count == self.stall:
            await asyncio.Event().wait()
        refusal = (self.refused("content", self.count)
                   or self.size_limit.refusal(server, "DATA", len(envelope.original_content)))
        if refusal:
            return refusal
        if self.discard:
            return "250 2.0.0 OK"
        self.kept += 1
        stem = f"{self.folder}/{self.kept:04d}"
        login = session.auth_data.decode() if isinstance(session.auth_data, bytes) else None
        tls = server.transport.get_extra_info("ssl_object")
        summary = {"mail_from": envelope.mail_from, "mail_options": envelope.mail_options,
                   "rcpt_tos": envelope.rcpt_tos, "login": login,
                   "tls": tls.version() if tls else None}
        summary.update(self.decode(stem, envelope.original_content))
        self.write(stem + ".eml", envelope.original_content)
        self.write(stem + ".json", json.dumps(summary).encode())
        return "250 2.0.0 OK"

    def decode(self, stem, raw):
        message = email.message_from_bytes(raw, policy=email.policy.default)
        defects = [type(d).__name__ for d in message.defects]
        attachments = []
        for number, part in enumerate(message.iter_parts(), start=1):
            defects += [type(d).__name__ for d in part.defects]
            name = f"{stem}-{number:02d}.bin"
            self.write(name, part.get_payload(decode=True) or b"")
            attachments.append({"filename": part.get_filename(),
                                "name": part["content-type"].params.get("name"),
                                "content_type": part.get_content_type(),
                                "disposition": part.get_content_disposition(),
                                "file": os.path.basename(name)})
        return {"from": str(message["from"]), "to": str(message["to"]),
                "subject": str(message["subject"]), "content_type": message.get_content_type(),
                "defects": defects, "attachments": attachments}

    @staticmethod
    def write(path, data):
        with open(path + ".part", "wb") as f:
            f.write(data)
        os.rename(path + ".part", path)


def authenticator(user, password, refusal):
    def check(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == user
              and auth_data.password == password)
        return AuthResult(success=ok, handled=False, auth_data=auth_data.login if ok else None,
                          message=None if ok else refusal)
    return check


class CommandRecorder(logging.Handler):
    """Appends the name of each command line aiosmtpd logs as received."""

    def __init__(self, path):
        super().__init__(logging.INFO)
        self.path = path

    def emit(self, record):
        if record.msg == "%r >> %r":
            with open(self.path, "a") as f:
                f.write(record.args[1].split(b" ", 1)[0].decode("ascii", "replace").upper() + "\n")


class Silent(asyncio.Protocol):
    """Accepts the connection and never says a word."""


def parse_arguments():
    p = argparse.ArgumentParser()
    p.add_argument("workdir")
    p.add_argument("--no-starttls", action="store_true")
    p.add_argument("--certificate", choices=("trusted", "untrusted", "wrong-name"),
                   default="trusted")
    p.add_argument("--refuse", type=int, default=0, help="number of the message to refuse")
    p.add_argument("--refuse-at", choices=("content", "mail", "rcpt"), default="content",
                   help="where it is refused")
    p.add_argument("--refuse-reply", default="", help="the reply refusing it; a 554 by default")
    p.add_argument("--drop", type=int, default=0, help="number of the message to drop")
    p.add_argument("--stall", type=int, default=0, help="number of the message never answered")
    p.add_argument("--silent", action="store_true")
    p.add_argument("--discard", action="store_true", help="keep no message")
    p.add_argument("--exclude-auth", action="append", default=[])
    p.add_argument("--user", default="tester")
    p.add_argument("--password", default="s3cret-for-tests")
    p.add_argument("--auth-reply", default=None, help="the reply to a wrong login; a 535 by default")
    p.add_argument("--size-limit", type=int, default=0, help="largest message taken; none by default")
    p.add_argument("--size-added", type=int, default=0, help="bytes counted on top of a received message")
    p.add_argument("--size-advertised", choices=("limit", "bare", "none"), default="limit")
    p.add_argument("--size-announced", default=None, help="what EHLO says after SIZE, whatever the limit")
    p.add_argument("--size-refusal-closes", action="store_true", help="close the connection after it")
    versions = ("TLSv1", "TLSv1_1", "TLSv1_2", "TLSv1_3")
    p.add_argument("--tls-min", choices=versions, default="TLSv1_2")
    p.add_argument("--tls-max", choices=versions, default="TLSv1_3")
    return p.parse_args()


async def serve(args):
    minimum, maximum = ssl.TLSVersion[args.tls_min], ssl.TLSVersion[args.tls_max]
    context = tls_context(args.workdir, args.certificate, minimum, maximum)
    try:
        check_handshake(context, maximum)
    except ssl.SSLError as e:
        print("UNSUPPORTED", maximum.name, "cannot be offered:", e, flush=True)
        return
    size_limit = SizeLimit(args.workdir, args.size_limit, args.size_added, args.size_advertised,
                           args.size_announced, args.size_refusal_closes)
    handler = Handler(args.workdir, args.refuse, args.refuse_at, args.refuse_reply, args.drop, args.stall,
                      args.discard, size_limit)
    check = authenticator(args.user.encode(), args.password.encode(), args.auth_reply)

    def smtp():
        return SMTP(handler, hostname="localhost", data_size_limit=None,
                    tls_context=None if args.no_starttls else context,
                    require_starttls=not args.no_starttls,
                    authenticator=check, auth_required=True, auth_require_tls=True,
                    auth_exclude_mechanism=args.exclude_auth)

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    loop = asyncio.get_running_loop()
    server = await loop.create_server(Silent if args.silent else smtp, sock=listener)
    stop = asyncio.Event()
    loop.add_signal_handler(signal.SIGTERM, stop.set)
    threading.Thread(target=lambda: (sys.stdin.read(), loop.call_soon_threadsafe(stop.set)),
                     daemon=True).start()
    print("READY", listener.getsockname()[1], flush=True)
    await stop.wait()
    server.close()


if __name__ == "__main__":
    arguments = parse_arguments()
    log = logging.getLogger("mail.log")
    log.setLevel(logging.INFO)
    log.propagate = False  # the commands are recorded, the rest is chatter
    log.addHandler(CommandRecorder(f"{arguments.workdir}/commands.txt"))
    errors = logging.StreamHandler()
    errors.setLevel(logging.ERROR)
    log.addHandler(errors)
    asyncio.run(serve(arguments))
