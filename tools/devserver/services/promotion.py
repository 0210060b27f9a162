"""The promotion of another game, and its picture."""

import struct
import zlib

from server import Reply

PICTURE = "/promotion/sunrise.png"


def game_settings(server):
    return {"SelfPromotion": {"host": server.host}}


def handle(request, server):
    if (request.method, request.path) == ("GET", "/api/app_ad.php"):
        return Reply({"ImageUrl": f"https://{server.host}{PICTURE}", **server.options["promotion"]})
    if (request.method, request.path) == ("GET", PICTURE):
        return Reply(png(320, 200, sunrise), headers={"Content-Type": "image/png"})
    return None


def sunrise(x, y):
    if y > 140:
        return 0x2F, 0xA6, 0x9A
    return (0xFF, 0xC9, 0x3C) if (x - 160) ** 2 + (y - 130) ** 2 < 60**2 else (0xBF, 0xE6, 0xEE)


def png(width, height, color_at):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = b"".join(b"\0" + b"".join(bytes(color_at(x, y)) for x in range(width)) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
