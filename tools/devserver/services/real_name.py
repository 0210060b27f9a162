"""The relay of the real-name service, and the per-game settings that hand out the registration for it."""

import base64
import hashlib
import hmac
import json
import re

from cryptography.exceptions import InvalidTag
from cryptography.hazmat.primitives.ciphers.aead import AESGCM

from server import Reply

VERIFIED, PENDING, REJECTED = 0, 1, 2

_checks = {}  # by the caller's id for the person: the final result, and how many answers are still "pending"


class Refused(Exception):
    """With the error code and its message."""


def game_settings(server):
    hosts = dict.fromkeys(["checkHost", "queryHost", "testHost", "settingsHost"], server.host)
    return {"IdentityService": hosts, "HouseAdverts": {"enabled": False}}


def handle(request, server):
    options = server.options["real_name"]
    if (request.method, request.path) == ("GET", "/api/get_authentication_setting.php"):
        entries = [{"name": "universal", **options["registration"]}]
        return Reply({"data": entries, "selfAntiAddiction": options["selfAntiAddiction"]})

    for method, path, operation in [
        ("POST", r"/idcard/authentication/check|/test/authentication/check/\w+", _check),
        ("GET", r"/idcard/authentication/query|/test/authentication/query/\w+", _query),
        ("POST", r"/behavior/collection/loginout|/test/collection/loginout/\w+", _report),
    ]:
        if request.method == method and re.fullmatch(path, request.path):
            try:
                _verify(request, options["registration"])
                reply = {"errcode": 0, "errmsg": "OK", "data": operation(request, options)}
            except Refused as refusal:
                reply = dict(zip(["errcode", "errmsg"], refusal.args))
            request.notes.update(errcode=reply["errcode"], timestamps=request.headers["timestamps"])
            return Reply(reply)
    return None


def _verify(request, registration):
    headers = {name: request.headers.get(name, "") for name in ["appId", "bizId", "timestamps"]}
    # How old the time is does not matter here: the tests run on a clock of their own.
    if not re.fullmatch(r"\d{13}", headers["timestamps"]) or request.headers.get_content_type() != "application/json":
        raise Refused(1004, "a header is missing or malformed")
    if (headers["appId"], headers["bizId"]) != (registration["appID"], registration["bizId"]):
        raise Refused(1008, "unknown title")
    pairs = "".join(name + value for name, value in sorted({**request.query, **headers}.items()))
    expected = hashlib.sha256((registration["secretKey"] + pairs).encode() + request.body).hexdigest()
    if not hmac.compare_digest(expected.encode(), request.headers.get("sign", "").encode()):
        raise Refused(1011, "wrong signature")


def _open(request, options, members):
    try:
        sealed = base64.b64decode(json.loads(request.body)["data"], validate=True)
        cipher = AESGCM(bytes.fromhex(options["registration"]["secretKey"]))
        plain = cipher.decrypt(sealed[:12], sealed[12:], None).decode()
        content = json.loads(plain)
    except (InvalidTag, KeyError, TypeError, ValueError):
        raise Refused(1012, "the body does not open") from None
    request.notes["plain"] = plain
    if set(content) != members:
        raise Refused(1012, "the body has the wrong members")
    return content


def _check(request, options):
    claim = _open(request, options, {"name", "idNum", "ai"})
    if not re.fullmatch(r"\d{17}[\dxX]", claim["idNum"]):
        raise Refused(2001, "not an ID number")
    person = options["people"].get(claim["idNum"].upper(), {})
    result = {"status": REJECTED}
    if person.get("name") == claim["name"]:
        result = {"status": VERIFIED, "pi": "pi" + hashlib.sha256(claim["idNum"].encode()).hexdigest()[:36]}
    _checks[claim["ai"]] = {"result": result, "pending": person.get("pending", 0)}
    return _answer(claim["ai"])


def _query(request, _):
    if request.query.get("ai") not in _checks:
        raise Refused(2003, "no such check")
    return _answer(request.query["ai"])


def _answer(ai):
    check = _checks[ai]
    check["pending"] -= 1
    return {"result": {"status": PENDING} if check["pending"] >= 0 else check["result"]}


def _report(request, options):
    for entry in _open(request, options, {"collections"})["collections"]:
        if not {"no", "si", "bt", "ot", "ct", "pi"} <= set(entry) or entry["bt"] not in (0, 1):
            raise Refused(3001, "a malformed entry")
    return None
