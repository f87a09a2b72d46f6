"""Layouts and pictures of the in-game panels, one module per panel."""
