"""Cloud storage: the two time sources, the key service and the object store."""

import base64
import dataclasses
import hashlib
import hmac
import json
import os
import secrets
import tempfile
import time
import urllib.parse
from xml.sax.saxutils import escape

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

from server import Reply


@dataclasses.dataclass
class Grant:
    secret_key: str
    token: str
    methods: tuple
    prefix: str
    expiry: int


class Refusal(Exception):
    def __init__(self, status, code, message):
        body = f"<Error><Code>{code}</Code><Message>{escape(message)}</Message></Error>"
        self.reply = Reply(body, status, {"Content-Type": "application/xml"})


_grants = {}  # by secret id


def game_settings(server):
    options = server.options["cloud"]
    base = f"https://{server.host}"
    settings = {name: {"bucket": bucket, "keyUrl": f"{base}/cos/tmpkey"} for name, bucket in options["buckets"].items()}
    settings.update({name: options[name] for name in ("domain", "credentialKey", "credentialMarker")})
    settings.update(
        endpoint=server.host,
        appStoreTimeUrl=f"{base}/play/log/timestamp",
        hongKongTimeUrl=f"{base}/time_json.php",
        timeUrl=f"{base}/time_json.php",
    )
    return {"CloudStorage": settings}


def handle(request, server):
    options = server.options["cloud"]
    if request.headers.get("Host", "").endswith("." + options["domain"]):
        try:
            return serve_object(request, options, server.folder / "objects")
        except Refusal as refusal:
            return refusal.reply
    match request.method, request.path:
        case "GET", "/play/log/timestamp":
            return Reply(str(int(time.time() * 1000)))
        case "GET", "/time_json.php":
            return Reply({"time": int(time.time())})
        case "POST", "/cos/tmpkey":
            return Reply(issue_key(request, options))
    return None


def decrypt(credential, key):
    decryptor = Cipher(algorithms.AES(key.encode()), modes.ECB()).decryptor()
    padded = decryptor.update(base64.b64decode(credential, validate=True)) + decryptor.finalize()
    unpadder = padding.PKCS7(algorithms.AES.block_size).unpadder()
    return (unpadder.update(padded) + unpadder.finalize()).decode()


def issue_key(request, options):
    try:
        body = json.loads(request.body)
        methods = {"put": ("PUT",), "get": ("GET", "HEAD")}[body["action"]]
        marker, stamp, access_path = decrypt(body["credential"], options["credentialKey"]).split(":", 2)
        stamp = int(stamp)
    except (KeyError, TypeError, ValueError):
        return {"err_code": 1, "err_msg": "unreadable credential"}
    request.notes.update(action=body["action"], time=stamp, accessPath=access_path)
    now = int(time.time())
    if marker != options["credentialMarker"] or abs(stamp - now) > options["maxClockSkew"] or not access_path:
        return {"err_code": 2, "err_msg": "credential refused"}

    secret_id = secrets.token_hex(8)
    grant = _grants[secret_id] = Grant(
        secret_key="secret-" + secrets.token_hex(16),
        token="token-" + secrets.token_urlsafe(24),
        methods=methods,
        prefix=f"/{access_path}/",
        expiry=now + options["keyLifetime"],
    )
    return {
        "secretid": secret_id,
        "secretkey": grant.secret_key,
        "token": grant.token,
        "start_time": now,
        "expire_time": grant.expiry,
    }


def signature(secret_key, key_time, method, path, headers):
    def mac(key, text):
        return hmac.new(key.encode(), text.encode(), "sha1").hexdigest()

    pairs = "&".join(f"{name}={urllib.parse.quote(value, safe='')}" for name, value in sorted(headers.items()))
    digest = hashlib.sha1(f"{method.lower()}\n{path}\n\n{pairs}\n".encode()).hexdigest()
    return mac(mac(secret_key, key_time), f"sha1\n{key_time}\n{digest}\n")


def authorise(request):
    fields = dict(field.partition("=")[::2] for field in request.headers.get("Authorization", "").split("&"))
    grant = _grants.get(fields.get("q-ak"))
    if not grant or request.headers.get("x-cos-security-token") != grant.token:
        raise Refusal(403, "InvalidAccessKeyId", "The key or its token is not known.")

    key_time = fields.get("q-key-time", "")
    signed = {name: request.headers.get(name, "") for name in fields.get("q-header-list", "").split(";")}
    expected = signature(grant.secret_key, key_time, request.method, request.path, signed)
    well_formed = "host" in signed and (fields.get("q-sign-algorithm"), fields.get("q-sign-time")) == ("sha1", key_time)
    if not well_formed or not hmac.compare_digest(fields.get("q-signature", ""), expected):
        raise Refusal(403, "SignatureDoesNotMatch", "The signature is wrong.")

    start, end = map(int, key_time.split(";"))
    if not start <= time.time() <= min(end, grant.expiry):
        raise Refusal(403, "AccessDenied", "The key is not valid now.")
    if request.method not in grant.methods or not request.path.startswith(grant.prefix):
        raise Refusal(403, "AccessDenied", "The key does not cover this request.")


def serve_object(request, options, folder):
    request.notes["host"] = request.headers["Host"]
    bucket = request.headers["Host"].partition(".cos.")[0]
    if bucket not in options["buckets"].values():
        raise Refusal(404, "NoSuchBucket", "The bucket does not exist.")
    if {"", ".", ".."} & set(request.path.split("/")[1:]):
        raise Refusal(400, "InvalidURI", "The key is malformed.")
    # The link in a feedback message is followed without a key.
    if (request.method, bucket) != ("GET", options["buckets"]["bugData"]):
        authorise(request)

    file = folder / bucket / request.path[1:]
    if request.method == "PUT":
        file.parent.mkdir(parents=True, exist_ok=True)
        # As in the store itself, an object is seen only whole: it is written beside the objects, then moved.
        with tempfile.NamedTemporaryFile(dir=folder.parent, prefix="incoming-", delete=False) as incoming:
            incoming.write(request.body)
        os.replace(incoming.name, file)
        return Reply()
    if not file.is_file():
        raise Refusal(404, "NoSuchKey", "The object does not exist.")
    return Reply(file.read_bytes())
