"""Generator of the default resource set: archives, pictures, layouts, scripts and modules."""
