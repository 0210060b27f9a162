"""What the services share: the two listeners, the options, and the journal of requests.

A service is a module in services/ with two functions:

    handle(request, server)   gives a Reply, or None for a request that is not its own
    game_settings(server)     gives the settings that point the game at it
"""

import dataclasses
import email.message
import http.server
import json
import ssl
import threading
import traceback
import urllib.parse

from certificate import write_certificate


@dataclasses.dataclass
class Request:
    method: str
    path: str  # decoded, without the query
    query: dict
    headers: email.message.Message  # names match without regard to case
    body: bytes
    notes: dict = dataclasses.field(default_factory=dict)  # what the service made of it, for the journal


@dataclasses.dataclass
class Reply:
    body: object = b""  # bytes, a text, or else what is sent as JSON
    status: int = 200
    headers: dict = dataclasses.field(default_factory=dict)  # a larger Content-Length cuts the reply off

    def encoded(self):
        if isinstance(self.body, bytes):
            return self.body
        return (self.body if isinstance(self.body, str) else json.dumps(self.body, ensure_ascii=False)).encode()


def merged(base, patch):
    """As the game's settings merge: objects at every depth, and null removes a member."""
    if not isinstance(base, dict) or not isinstance(patch, dict):
        return patch
    result = {**base, **{key: merged(base.get(key), value) for key, value in patch.items()}}
    return {key: value for key, value in result.items() if key not in patch or patch[key] is not None}


class Server:
    def __init__(self, services, folder, option_files):
        self.services = services
        self.folder = folder
        self._option_files = option_files
        self._lock = threading.Lock()
        self.certificate_file, self.key_file = write_certificate(folder)

        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(self.certificate_file, self.key_file)
        self._secure, self._plain = self._listen(), self._listen()
        self._secure.socket = tls.wrap_socket(self._secure.socket, server_side=True, do_handshake_on_connect=False)
        self.host = f"127.0.0.1:{self._secure.server_port}"  # HTTPS
        self.plain_host = f"127.0.0.1:{self._plain.server_port}"  # HTTP
        (folder / "hosts.json").write_text(json.dumps({"https": self.host, "http": self.plain_host}))

    @property
    def options(self):
        options = {}
        for file in self._option_files:
            options = merged(options, json.loads(file.read_bytes()))
        return options

    def write_game_settings(self):
        settings = {"Network": {"extraCaFile": str(self.certificate_file)}}
        for service in self.services:
            settings = merged(settings, service.game_settings(self))
        file = self.folder / "game.json"
        file.write_text(json.dumps(settings, indent=2))
        return file

    def serve(self):
        threading.Thread(target=self._plain.serve_forever, daemon=True).start()
        self._secure.serve_forever()

    def answer(self, request):
        """One request at a time. It is in the journal before its reply leaves."""
        with self._lock:
            try:
                reply = self._route(request)
            except Exception:
                traceback.print_exc()
                reply = Reply("the service failed", 500)
            entry = {"method": request.method, "path": request.path, "status": reply.status, **request.notes}
            with open(self.folder / "journal.jsonl", "a") as journal:
                print(json.dumps(entry), file=journal)
            print(request.method, request.path, reply.status, flush=True)
            return reply

    def _route(self, request):
        for prefix, fault in self.options["faults"].items():
            if request.path.startswith(prefix):
                return Reply(**fault)
        replies = (service.handle(request, self) for service in self.services)
        return next(filter(None, replies), Reply("no such page", 404))

    def _listen(self):
        listener = http.server.ThreadingHTTPServer(("127.0.0.1", 0), _Handler)
        listener.answer = self.answer
        return listener


class _Handler(http.server.BaseHTTPRequestHandler):
    def serve(self):
        target = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(target.query, keep_blank_values=True))
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        reply = self.server.answer(Request(self.command, urllib.parse.unquote(target.path), query, self.headers, body))

        content = reply.encoded()
        self.send_response(reply.status)
        for name, value in {"Content-Length": len(content), **reply.headers}.items():
            self.send_header(name, value)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(content)

    do_GET = do_HEAD = do_POST = do_PUT = serve

    def log_message(self, *_):
        pass
