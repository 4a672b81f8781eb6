#!/usr/bin/env python3
"""Writes an exchange file for the tests: a 16-byte header packed with struct, then a payload.

make_jxre.py OUT PAYLOAD_BYTES [--n N] [--signature TEXT] [--lead HEX4] [--tail HEX4]
The payload is PAYLOAD_BYTES bytes counting down from 255; N defaults to the payload's length.
"""
import argparse
import struct

parser = argparse.ArgumentParser()
parser.add_argument("out")
parser.add_argument("payload", type=int)
parser.add_argument("--n", type=int)
parser.add_argument("--signature", default="jxreFile")
parser.add_argument("--lead", default="0000")
parser.add_argument("--tail", default="0000")
args = parser.parse_args()

payload = bytes((255 - i) % 256 for i in range(args.payload))
n = len(payload) if args.n is None else args.n
header = (bytes.fromhex(args.lead) + struct.pack("<i", n) + args.signature.encode("ascii")
          + bytes.fromhex(args.tail))
assert len(header) == 16
with open(args.out, "wb") as f:
    f.write(header + payload)
