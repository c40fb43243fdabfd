#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz harnesses into seeds/<harness>/ (run once; the output is kept)."""
import hashlib
import json
import os
import struct

from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC
from cryptography.hazmat.primitives import hashes

HERE = os.path.dirname(os.path.abspath(__file__))

DOC = {
    "Save.SaveSystem-saveVersion": {"type": "string", "value": "1.0"},
    "InventorySO-money": {"type": "int", "value": 1250},
    "DailyTotalSummary.DailyTotalSummaryManager currentDay": {"type": "int", "value": 12},
    "MailMessageManager-lastExitDateTime": {"type": "datetime", "value": 638712345678900000},
    "uiScale": {"type": "float", "value": 1.25},
    "listOfInt": {"type": "list<int>", "value": [3, 1, 2]},
    "nested": {"type": "list<list<float>>", "value": [[1.5, "NaN"], ["Infinity"]]},
    "mapIntKey": {"type": "map<int,list<string>>", "value": [[3, ["a"]], [1, ["b", "c"]]]},
    "cells": {"type": "map<record:Cell,record:Color32>", "value": [[{"x": 1, "y": 2}, {"r": 1, "g": 2, "b": 3, "a": 4}]]},
    "pairs": {"type": "list<pair<long,datetime>>", "value": [[42, 638712345678900000]]},
    "vector3": {"type": "record:Vector3", "value": {"x": 1.5, "y": -2.0, "z": 0.25}},
    "job": {"type": "enum:Job", "value": 2},
    "dishes": {"type": "list<asset>", "value": [{"id": "Salad", "kind": "Dish", "members": {"level": 4, "isUnlock": True}}, None]},
    "flag": {"type": "bool", "value": True},
}


def plain(doc: bytes) -> bytes:
    out = b"ZSV1\x01\x00" + doc
    return out + hashlib.sha256(out).digest()


def encrypted(doc: bytes, password=b"tulipbox", iterations=1000) -> bytes:
    salt = bytes(range(16))
    nonce = bytes(range(100, 112))
    header = b"ZSV1\x01\x01" + struct.pack("<I", iterations) + salt + nonce
    key = PBKDF2HMAC(algorithm=hashes.SHA256(), length=32, salt=salt, iterations=iterations).derive(password)
    return header + AESGCM(key).encrypt(nonce, doc, header)


def write(harness: str, name: str, data: bytes) -> None:
    folder = os.path.join(HERE, "seeds", harness)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


doc = json.dumps(DOC).encode()
small = json.dumps({"InventorySO-money": {"type": "int", "value": 5}}).encode()
write("fuzz_slot", "plain", plain(doc))
write("fuzz_slot", "plain_small", plain(small))
write("fuzz_slot", "encrypted", encrypted(doc))
write("fuzz_slot", "encrypted_small", encrypted(small))
write("fuzz_slot", "header_only", b"ZSV1\x01\x01" + struct.pack("<I", 1000))
write("fuzz_typed_values", "document", doc)
write("fuzz_typed_values", "edges", json.dumps({
    "big": {"type": "long", "value": 9223372036854775807},
    "huge": {"type": "float", "value": 1e300},
    "negDate": {"type": "datetime", "value": -1},
    "wrong": {"type": "int", "value": "lots"},
    "untyped": {"value": 1},
    "deep": {"type": "list<list<int>>", "value": [[[[1]]]]},
}).encode())
write("fuzz_prefs", "prefs", json.dumps({"Slot": 2, "uiScale": 1.25, "Language": "ja", "isLeftSideUI": 1}, indent=2).encode())
write("fuzz_prefs", "edges", b'{"Slot": 1e300, "a": -1, "uiScale": [1, {"x": null}], "": "x"}')


def douyu_frame(body: bytes, kind: int = 690) -> bytes:
    n = len(body) + 9
    return struct.pack("<IIHH", n, n, kind, 0) + body + b"\0"


write("fuzz_douyu_frames", "chat", douyu_frame("type@=chatmsg/nn@=Mika/txt@=hello café/".encode())
      + douyu_frame(b"type@=loginres/userid@=0/") + douyu_frame(b""))
write("fuzz_douyu_frames", "edges", douyu_frame(b"a@=1@=2//@=/\xc3(\xff/") + struct.pack("<I", 0xFFFFFFFF))
