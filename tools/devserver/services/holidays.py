"""The holiday calendar of the minors' play-time rule."""

from server import Reply


def game_settings(server):
    return {"IdentityService": {"calendarHost": server.host}}


def handle(request, server):
    if (request.method, request.path) == ("GET", "/api/getHolidayDate.php"):
        return Reply(server.options["holidays"])
    return None
