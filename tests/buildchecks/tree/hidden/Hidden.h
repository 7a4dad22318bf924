/*
 * Declares Hidden, which Leaf calls and adds to Base's result.
 */
#pragma once
int Hidden();
