"""A streaming tool's relay, as the tests play it: connects to a chat relay, sends frames, and
prints what happened: "open", "refused <status>", "closed <code>" or "held".

  relay_client.py PORT [--path P] [--origin O] [--hold SECONDS] [--big BYTES] [--wait SECONDS]
                  [FRAME ...]

--wait: up to SECONDS for the port to take a connection (the game may still be starting) before
the one WebSocket connection.
"""
import argparse
import asyncio
import sys

import websockets


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("--path", default="/chat")
    parser.add_argument("--origin")
    parser.add_argument("--hold", type=float, default=0.0)
    parser.add_argument("--big", type=int, default=0)
    parser.add_argument("--wait", type=float, default=0.0)
    parser.add_argument("frames", nargs="*")
    args = parser.parse_intermixed_args()
    if args.wait > 0:
        await wait_for_port(args.port, args.wait)
    await run(f"ws://127.0.0.1:{args.port}{args.path}", args)


async def wait_for_port(port, seconds):
    # A bare connection that closes at once: the game drops it without a word, and it holds
    # nothing that the real connection would then be refused for.
    loop = asyncio.get_running_loop()
    deadline = loop.time() + seconds
    while True:
        try:
            _, writer = await asyncio.open_connection("127.0.0.1", port)
            writer.close()
            await writer.wait_closed()
            return
        except OSError:
            if loop.time() > deadline:
                raise
            await asyncio.sleep(0.1)


async def run(uri, args):
    try:
        # A loaded machine may be slow to answer; a refusal comes at once all the same.
        async with websockets.connect(uri, origin=args.origin, open_timeout=60) as ws:
            print("open", flush=True)
            for frame in args.frames:
                await ws.send(frame)
            if args.big:
                await ws.send('{"username":"big","message":"' + "x" * args.big + '"}')
            try:
                await asyncio.wait_for(ws.recv(), timeout=args.hold if args.hold > 0 else 0.2)
            except asyncio.TimeoutError:
                print("held", flush=True)
    except websockets.exceptions.InvalidStatusCode as e:
        print(f"refused {e.status_code}", flush=True)
    except websockets.exceptions.ConnectionClosed as e:
        print(f"closed {e.rcvd.code if e.rcvd else 'none'}", flush=True)


if __name__ == "__main__":
    asyncio.run(main())
    sys.exit(0)
