#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
echo "smoke test not written yet"; exit 0
