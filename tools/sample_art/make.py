#!/usr/bin/env python3
"""Draws the sample's pictures and plays its sounds into sample/. Run it after editing this folder."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import pictures
import sounds

ASSETS = Path(__file__).resolve().parents[2] / "sample" / "Assets"

if __name__ == "__main__":
    for name, content in (*pictures.files(), *sounds.files()):
        path = ASSETS / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        print(f"{len(content):7} {name}")
