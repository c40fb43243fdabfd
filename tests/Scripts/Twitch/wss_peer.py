#!/usr/bin/env python3
"""A wss:// server on 127.0.0.1 for the WebSocket client's tests. It prints "PORT <n>", then one
line per event: "OPEN <path> <sub-protocols or ->", "TEXT <json text>", "CLOSED <code> <reason>".
A text frame the test sends may ask it for something: "binary", "big:<bytes>", "close:<code>:<reason>";
any other text is sent back with "echo:" in front."""
import asyncio
import json
import ssl
import sys

import websockets


def say(line):
    print(line, flush=True)


async def handler(ws, path=None):
    say("OPEN %s %s" % (ws.path, ws.request_headers.get("Sec-WebSocket-Protocol", "-")))
    try:
        async for message in ws:
            if isinstance(message, bytes):
                say("BINARY %d" % len(message))
                continue
            say("TEXT " + json.dumps(message))
            if message == "binary":
                await ws.send(b"\x00\x01\x02")
            elif message.startswith("big:"):
                await ws.send("x" * int(message[4:]))
            elif message.startswith("close:"):
                _, code, reason = message.split(":", 2)
                await ws.close(int(code), reason)
            else:
                await ws.send("echo:" + message)
    except websockets.ConnectionClosed:
        pass
    say("CLOSED %s %s" % (ws.close_code, ws.close_reason or "-"))


async def main():
    cert, key = sys.argv[1], sys.argv[2]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    async with websockets.serve(handler, "127.0.0.1", 0, ssl=context, max_size=None) as server:
        say("PORT %d" % server.sockets[0].getsockname()[1])
        await asyncio.Future()


asyncio.run(main())
