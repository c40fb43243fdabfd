"""A streaming tool's relay, as the tests play it: connects to a chat relay, sends frames, and
prints what happened: "open", "refused <status>", "closed <code>" or "held".

  relay_client.py PORT [--path P] [--origin O] [--hold SECONDS] [--big BYTES] [--retry SECONDS]
                  [FRAME ...]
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
    parser.add_argument("--retry", type=float, default=0.0)
    parser.add_argument("frames", nargs="*")
    args = parser.parse_intermixed_args()
    uri = f"ws://127.0.0.1:{args.port}{args.path}"
    deadline = asyncio.get_running_loop().time() + args.retry
    while True:  # the game may still be starting
        try:
            await run(uri, args)
            return
        except OSError:
            if asyncio.get_running_loop().time() > deadline:
                raise
            await asyncio.sleep(0.1)


async def run(uri, args):
    try:
        async with websockets.connect(uri, origin=args.origin, open_timeout=5) as ws:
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
