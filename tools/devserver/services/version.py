"""The version file."""

from server import Reply


def game_settings(server):
    return {"VersionFile": {"url": f"https://{server.host}/version.json"}}


def handle(request, server):
    if (request.method, request.path) == ("GET", "/version.json"):
        return Reply(server.options["version"])
    return None
