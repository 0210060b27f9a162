"""Mail submission, on a port of its own. Logins and mails go through the journal as requests for /mail/..."""

import asyncio
import email
import email.policy
import hashlib
import logging
import pathlib
import ssl
import threading

from aiosmtpd.smtp import SMTP, AuthResult

from server import Reply, Request


def game_settings(server):
    options = server.options["mail"]
    place = {"SmtpClient": "127.0.0.1", "Port": str(listen(server))}
    accounts = [{"From": name, "AuthorizationCode": code, **place} for name, code in options["accounts"].items()]
    return {"MailFeedBackAsset": {"smtpInfos": accounts, "mails": options["recipients"]}}


def handle(request, server):
    match request.method, request.path:
        case "SMTP", "/mail/login":
            known = server.options["mail"]["accounts"].get(request.notes["login"]) == request.body.decode()
            return Reply(status=200 if known else 403)
        case "SMTP", "/mail/message":
            keep(email.message_from_bytes(request.body, policy=email.policy.default), request.notes, server.folder)
            return Reply()
    return None


def keep(message, notes, folder):
    """Each attachment lies in mail/ under its own name, the last one of that name, and under its digest, which
    the notes give."""
    notes["headers"] = {name: str(value) for name, value in message.items()}
    notes["text"] = message.get_body(("plain",)).get_content()
    notes["attachments"] = []
    for part in message.iter_attachments():
        (folder / "mail").mkdir(exist_ok=True)
        content = part.get_content()
        (folder / "mail" / pathlib.Path(part.get_filename()).name).write_bytes(content)
        kept = pathlib.Path("mail") / hashlib.sha256(content).hexdigest()
        (folder / kept).write_bytes(content)
        notes["attachments"].append(str(kept))


class Mailbox:
    def __init__(self, server):
        self.server = server

    def accepts(self, path, body, **notes):
        return self.server.answer(Request("SMTP", path, {}, {}, body, notes)).status == 200

    def authenticate(self, _smtp, _session, _envelope, _mechanism, credentials):
        known = self.accepts("/mail/login", credentials.password, login=credentials.login.decode())
        return AuthResult(success=known, handled=False)

    async def handle_DATA(self, _smtp, _session, envelope):
        taken = self.accepts("/mail/message", envelope.content, sender=envelope.mail_from, to=envelope.rcpt_tos)
        return "250 OK" if taken else "554 Refused"


def listen(server):
    """Gives the port."""
    logging.getLogger("mail.log").setLevel(logging.ERROR)
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(server.certificate_file, server.key_file)
    mailbox = Mailbox(server)

    def session():
        secure = server.options["mail"]["starttls"]
        return SMTP(
            mailbox,
            hostname="localhost",
            tls_context=tls if secure else None,
            require_starttls=secure,
            auth_require_tls=secure,
            auth_required=True,
            authenticator=mailbox.authenticate,
        )

    loop = asyncio.new_event_loop()
    listener = loop.run_until_complete(loop.create_server(session, "127.0.0.1", 0))
    threading.Thread(target=loop.run_forever, daemon=True).start()
    return listener.sockets[0].getsockname()[1]
