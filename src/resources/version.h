// The exe's version: its version record and its about box show the same.
#pragma once

#define NUBRIC_FILE_VERSION 1, 0, 0, 0
#define NUBRIC_FILE_VERSION_TEXT "1.0.0.0"
