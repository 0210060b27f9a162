"""The two chat robots that take players' reports."""

import json

from server import Reply

FIRST, SECOND = "/robot/send", "/open-apis/bot/v2/hook/"


def game_settings(server):
    token = server.options["webhooks"]["token"]
    return {
        "FeedBackWebHookAsset": {
            "dingtalkWebhookUrl": f"https://{server.host}{FIRST}?access_token={token}",
            "feishuWebhookUrl": f"https://{server.host}{SECOND}{token}",
        }
    }


def handle(request, server):
    if request.method == "POST" and request.path == FIRST:
        status_member, token, find_link = "errcode", request.query.get("access_token"), markdown_link
    elif request.method == "POST" and request.path.startswith(SECOND):
        status_member, token, find_link = "StatusCode", request.path.removeprefix(SECOND), post_link
    else:
        return None

    # Like the real ones, they refuse with the status 200.
    if token != server.options["webhooks"]["token"]:
        return Reply({status_member: 1, "msg": "unknown token"})
    if request.headers.get_content_type() != "application/json":
        return Reply({status_member: 2, "msg": "not JSON"})
    try:
        request.notes.update(body=request.body.decode(), link=find_link(json.loads(request.body)))
    except (LookupError, TypeError, ValueError):
        return Reply({status_member: 3, "msg": "malformed message"})
    return Reply({status_member: 0, "msg": "ok"})


def markdown_link(message):
    return message[message["msgtype"]]["text"].rsplit("](", 1)[1].removesuffix(")")


def post_link(message):
    return message["content"][message["msg_type"]]["zh_cn"]["content"][-1][0]["href"]
